// What the can tells accessibility tools: the Recycle Bin by the current language's name, whether
// it is empty or full, the label's count and size, and Open, what a double-click does.
#include "BodyDlg.h"

#include <oleacc.h>

AccessibleFacts CBodyDlg::FactsForTools() {
    // The count and size are the last ones the bin answered: a can without the label asks for none
    // until someone reads them.
    bin.WantTotals();
    AccessibleFacts facts;
    facts.name = languageTable.Text(LanguageText::AccessName);
    facts.value = languageTable.Text(bin.IsEmpty() ? LanguageText::AccessEmpty : LanguageText::AccessFull);
    facts.description = label.BuildText();
    facts.defaultAction = languageTable.Text(LanguageText::AccessOpen);
    facts.role = ROLE_SYSTEM_PUSHBUTTON;
    return facts;
}
