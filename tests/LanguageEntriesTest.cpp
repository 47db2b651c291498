// The language table's entries: the section and key each text has in a language file, in the
// order the files of today rely on, and the built-in text a new table holds for each.
#include "framework/Text.h"
#include "lang/LanguageTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

// The entries added since come after these, so that the files of today keep their meaning.
TEST(LanguageEntries, Menu001To014ThenDialog001To022ThenTheNewOnes) {
    const CLanguageTable table;
    // LanguageText(i) turns the index into the enumerator, so this pins the numeric order of the
    // first 36 entries: 14 of Menu, then 22 of Dialog.
    for (int i = 0; i < 36; ++i) {
        const LanguageEntry& entry = CLanguageTable::Entry(LanguageText(i));
        const bool menu = i < 14;
        char key[8];
        // The number restarts with the section: i = 13 gives Menu 014, i = 14 gives Dialog 001 and
        // i = 35 gives Dialog 022. The zeros matter, since the key is compared as text.
        std::snprintf(key, sizeof key, "%03d", menu ? i + 1 : i - 13);
        EXPECT_STREQ(entry.section, menu ? "Menu" : "Dialog") << i;
        EXPECT_STREQ(entry.key, key) << i;
        EXPECT_EQ(table.Text(LanguageText(i)), Widen(entry.builtIn)) << i << ": a new table holds the built-in texts";
    }
    // The loop compares the table only with its own entries, so a reworded built-in text would
    // pass there; these literals tie three named entries to their exact wording.
    EXPECT_EQ(table.Text(LanguageText::MenuOpen), L"&Open");
    EXPECT_EQ(table.Text(LanguageText::DialogUnused006), L"");
    EXPECT_EQ(table.Text(LanguageText::DialogHideStandardIcon), L"&Hide the desktop's Recycle Bin icon");
    // Rows are looked up by enumerator, so their order here is not checked, only each one's
    // section and key. Numbers run on within a section: Menu from 015, Dialog from 023.
    const struct { LanguageText text; const char* section; const char* key; } added[] = {
        {LanguageText::MenuPutBack, "Menu", "015"},
        // The label's templates where the profile stores none.
        {LanguageText::LabelItems, "Label", "001"},
        {LanguageText::MenuRemove, "Menu", "016"},
        {LanguageText::MessageRemoveQuestion, "Message", "001"},
        {LanguageText::MenuPutBackItem, "Menu", "017"},
        {LanguageText::MenuPutBackItems, "Menu", "018"},
        {LanguageText::MessagePutBackCount, "Message", "002"},
        {LanguageText::MessagePlaceTaken, "Message", "003"},
        {LanguageText::MessageNotInBin, "Message", "004"},
        {LanguageText::MessageNotToldApart, "Message", "005"},
        {LanguageText::MessageNotRestored, "Message", "006"},
        {LanguageText::MessageMoreNotBack, "Message", "007"},
        {LanguageText::LabelOneItem, "Label", "002"},
        {LanguageText::LabelEmptyBin, "Label", "003"},
        {LanguageText::DialogTestEmptySound, "Dialog", "023"},
        {LanguageText::DialogBrowseEmptySound, "Dialog", "024"},
        {LanguageText::DialogSizeValue, "Dialog", "025"},
        {LanguageText::DialogOpacityValue, "Dialog", "026"},
        {LanguageText::AccessName, "Access", "001"},
        {LanguageText::AccessEmpty, "Access", "002"},
        {LanguageText::AccessFull, "Access", "003"},
        {LanguageText::AccessOpen, "Access", "004"},
        {LanguageText::DialogShortcutKey, "Dialog", "027"},
        {LanguageText::MessageShortcutTaken, "Message", "008"},
        {LanguageText::AboutCaption, "About", "001"},
        {LanguageText::AboutVersion, "About", "002"},
        {LanguageText::AboutCopyright, "About", "003"},
        {LanguageText::AboutPurpose, "About", "004"},
    };
    // The 28 rows make 64 entries in all. An entry added to the table without a row here stops the
    // test, so its section and key cannot go unchecked.
    ASSERT_EQ(CLanguageTable::kEntryCount, 36 + int(std::size(added)));
    for (const auto& entry : added) {
        EXPECT_STREQ(CLanguageTable::Entry(entry.text).section, entry.section) << entry.key;
        EXPECT_STREQ(CLanguageTable::Entry(entry.text).key, entry.key);
        EXPECT_EQ(table.Text(entry.text), Widen(CLanguageTable::Entry(entry.text).builtIn)) << entry.key;
    }
    // Nothing has called ListLanguages on this table: a new one holds texts but no list of
    // languages.
    EXPECT_TRUE(table.Languages().empty());
}
