// How the can knows again the items a drop sent to the bin: the key from what the shell gives, and
// which item of the bin a kept one is.
#include "shell/BinItemKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Every key case passes this to BinItemKey as the item's original path. It is also the name
// WineLikeId puts into the file data by default, so the two agree unless a case gives another
// `inside`.
constexpr wchar_t kPlace[] = L"C:\\w\\back.txt";

// An identifier as Wine's bin folder makes one: its size, a byte, the item's file data with the
// original path as its name, then the trash's own file name and its NUL (at an odd offset, as in
// Wine's). `dataByte` fills the file data, so that two items of one name differ in it.
std::vector<BYTE> WineLikeId(const std::wstring& trailing, bool terminated = true, const std::wstring& inside = kPlace,
                             BYTE dataByte = 0x11) {
    // Two bytes for the size, filled in last, and the one further byte. WIN32_FIND_DATAW takes 592
    // bytes, so the trailing name starts at offset 595, where it cannot be read as aligned wide
    // characters.
    std::vector<BYTE> id(3, 0);
    WIN32_FIND_DATAW data;
    std::memset(&data, dataByte, sizeof data);
    std::memset(data.cFileName, 0, sizeof data.cFileName);
    // This field ends the file data and stands right before the trailing name. Zeroed, it puts a
    // NUL in front of that name; without one BinItemKey is expected to give no key.
    std::memset(data.cAlternateFileName, 0, sizeof data.cAlternateFileName);
    // Copies no terminator: the zeroed field supplies it, as long as `inside` is shorter than
    // MAX_PATH.
    std::memcpy(data.cFileName, inside.c_str(), inside.size() * sizeof(wchar_t));
    const BYTE* raw = reinterpret_cast<const BYTE*>(&data);
    id.insert(id.end(), raw, raw + sizeof data);
    for (const wchar_t c : trailing) {
        id.push_back(BYTE(c & 0xFF));
        id.push_back(BYTE(c >> 8));
    }
    if (terminated) {
        id.push_back(0);
        id.push_back(0);
    }
    // Taken once everything is appended, because the size counts its own two bytes too: 3 + 592 +
    // 16 + 2 = 613 for back.txt.
    const USHORT size = USHORT(id.size());
    std::memcpy(id.data(), &size, sizeof size);
    return id;
}

// The file data's text in a key, for data filled with one byte: 36 bytes as hex.
std::wstring DataText(const wchar_t* byte) {
    std::wstring text;
    // 36 bytes are what the attributes (4), the three file times (24) and the file size (8) take
    // at the start of WIN32_FIND_DATAW. Each byte gives two hex digits, so the text has 72.
    for (int i = 0; i < 36; ++i) text += byte;
    return text;
}

}  // namespace

namespace {

KeptItem Item(const wchar_t* key, const wchar_t* path, const wchar_t* deleted, const wchar_t* details = L"\t1 KB") {
    return KeptItem{key, path, deleted, details};
}

}  // namespace

TEST(BinItemKey, TakesAPathParsingNameElseTheTrailingTrashNameThatBeginsWithTheItemsNameWithTheFilesData) {
    // The name follows the size directly: 2 + 16 + 2 = 20 bytes, so the character in front of it
    // is 20 and not a NUL. Writing id[0] alone is enough for a size below 256.
    const std::vector<BYTE> noNulBefore = [] {
        std::vector<BYTE> id(2, 0);
        for (const char c : std::string("back.txt")) id.insert(id.end(), {BYTE(c), 0});
        id.insert(id.end(), {0, 0});
        id[0] = BYTE(id.size());
        return id;
    }();
    // A parsing name that is a path is the key as it stands, whatever the identifier holds.
    // Otherwise the trailing name must begin with the parsing name: back.txt accepts
    // back.txt-0d24eb7c and refuses other.txt. The file data's hex follows after a bar only if the
    // name inside the data is the original path, compared regardless of case; with C:\v\back.txt
    // there, the key is back.txt alone.
    const struct {
        const char* what;
        std::wstring parsingName;
        std::vector<BYTE> id;
        std::wstring key;
    } cases[] = {
        {"Windows: the path of the item's own file", L"C:\\$Recycle.Bin\\S-1-5-21-1\\$R8XK2P1.txt",
         WineLikeId(L"report.txt"), L"C:\\$Recycle.Bin\\S-1-5-21-1\\$R8XK2P1.txt"},
        {"Wine: the first item of a place", L"back.txt", WineLikeId(L"back.txt"), L"back.txt|" + DataText(L"11")},
        {"Wine: a later item of the same place", L"back.txt", WineLikeId(L"back.txt-0d24eb7c"),
         L"back.txt-0d24eb7c|" + DataText(L"11")},
        {"Wine: the name given anew to another file", L"back.txt", WineLikeId(L"back.txt", true, kPlace, 0x2A),
         L"back.txt|" + DataText(L"2a")},
        {"letters of another case", L"Back.TXT", WineLikeId(L"back.txt-1", true, L"c:\\W\\BACK.txt"),
         L"back.txt-1|" + DataText(L"11")},
        {"another path where the file data's name is: the name alone", L"back.txt",
         WineLikeId(L"back.txt", true, L"C:\\v\\back.txt"), L"back.txt"},
        {"no room for file data: the name alone", L"back.txt",
         std::vector<BYTE>(noNulBefore.begin(), noNulBefore.end() - 2), L""},
        {"a trailing name of another item", L"back.txt", WineLikeId(L"other.txt"), L""},
        {"a trailing path, not a name", L"back.txt", WineLikeId(L"back.txt\\x"), L""},
        {"no terminator at the end", L"back.txt", WineLikeId(L"back.txt", false), L""},
        {"no NUL before the name", L"back.txt", noNulBefore, L""},
        {"no parsing name", L"", WineLikeId(L"back.txt"), L""},
        {"no identifier", L"back.txt", {}, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty vector's data() need not be null, so the case without an identifier passes
        // nullptr explicitly, with a size of 0.
        EXPECT_EQ(BinItemKey(c.parsingName, kPlace, c.id.empty() ? nullptr : c.id.data(), c.id.size()), c.key);
    }
}

// Two items of one place deleted in the same minute with the same size look alike in every column
// Wine shows; their keys alone tell them apart.
TEST(FindKept, TellsItemsApartByKeyAndRefusesToGuessWithout) {
    const KeptItem older = Item(L"report.txt", L"C:\\w\\report.txt", L"1/2/2027 12:15 AM");
    const KeptItem dropped = Item(L"report.txt-0d24eb7c", L"C:\\w\\report.txt", L"1/2/2027 12:15 AM");
    // A matching key is not enough: the deletion time and the place must agree too, the place
    // regardless of case. The details do not count then, as 2 KB against 1 KB is still Found.
    // Without a key they do count: they pick the second of two items, and where they agree as well
    // the outcome is NotToldApart.
    const struct {
        const char* what;
        KeptItem kept;
        std::vector<KeptItem> present;
        FoundItem::Outcome outcome;
        size_t at;
    } cases[] = {
        {"the dropped one beside an older alike", dropped, {older, dropped}, FoundItem::Found, 1},
        {"the older one beside the dropped", older, {dropped, older}, FoundItem::Found, 1},
        {"the dropped one gone, the older one stays", dropped, {older}, FoundItem::NotInBin, 0},
        {"its name given anew to a later deletion", dropped,
         {Item(L"report.txt-0d24eb7c", L"C:\\w\\report.txt", L"1/2/2027 12:16 AM")}, FoundItem::NotInBin, 0},
        {"its name, from another place", dropped,
         {Item(L"report.txt-0d24eb7c", L"C:\\v\\report.txt", L"1/2/2027 12:15 AM")}, FoundItem::NotInBin, 0},
        {"its place in other letters' case", dropped,
         {Item(L"report.txt-0d24eb7c", L"c:\\W\\REPORT.txt", L"1/2/2027 12:15 AM", L"\t2 KB")}, FoundItem::Found, 0},
        {"no key: one alike", Item(L"", L"C:\\w\\a.txt", L"t1"), {Item(L"", L"C:\\w\\a.txt", L"t1")}, FoundItem::Found, 0},
        {"no key: two alike", Item(L"", L"C:\\w\\a.txt", L"t1"),
         {Item(L"", L"C:\\w\\a.txt", L"t1"), Item(L"", L"C:\\w\\a.txt", L"t1")}, FoundItem::NotToldApart, 0},
        {"no key: told apart by size", Item(L"", L"C:\\w\\a.txt", L"t1", L"\t2 KB"),
         {Item(L"", L"C:\\w\\a.txt", L"t1"), Item(L"", L"C:\\w\\a.txt", L"t1", L"\t2 KB")}, FoundItem::Found, 1},
        {"no key against a keyed item", Item(L"", L"C:\\w\\report.txt", L"1/2/2027 12:15 AM"), {dropped},
         FoundItem::NotInBin, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FoundItem found = FindKept(c.kept, c.present);
        EXPECT_EQ(found.outcome, c.outcome);
        // `at` is an index into `present` and has a meaning only for Found; the 0 in the other
        // cases is a filler.
        if (c.outcome == FoundItem::Found) {
            EXPECT_EQ(found.at, c.at);
        }
    }
}

TEST(NewItems, AreWhatCameIntoTheBinBetweenTheListings) {
    const KeptItem older = Item(L"report.txt", L"C:\\w\\report.txt", L"12:15");
    const KeptItem dropped = Item(L"report.txt-0d24eb7c", L"C:\\w\\report.txt", L"12:15");
    const KeptItem plain = Item(L"", L"C:\\w\\a.txt", L"12:15");
    // Each item known before accounts for at most one in the later listing, wherever it stands
    // there: one plain item before and two after leave one new, although all three are alike.
    const struct {
        const char* what;
        std::vector<KeptItem> before, after, added;
    } cases[] = {
        {"beside an older alike, by key", {older}, {dropped, older}, {dropped}},
        {"nothing new", {older, dropped}, {dropped, older}, {}},
        {"the older one left meanwhile", {older}, {dropped}, {dropped}},
        {"no key: each known item stands for one alike", {plain}, {plain, plain}, {plain}},
        {"no key: all new", {}, {plain, plain}, {plain, plain}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The later listing goes first, the reverse of the order in the table.
        const std::vector<KeptItem> added = NewItems(c.after, c.before);
        // Must stop here on a mismatch, since the loop indexes both lists by the same count.
        ASSERT_EQ(added.size(), c.added.size());
        for (size_t i = 0; i < added.size(); ++i) {
            // `older` and `dropped` differ in the key alone, so this comparison shows whether the
            // right one was reported.
            EXPECT_EQ(added[i].key, c.added[i].key);
            EXPECT_TRUE(SameItem(added[i], c.added[i]));
        }
    }
}
