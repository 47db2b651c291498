// Plain rules of the settings store.
#include "Settings.h"

bool ListContains(const CStringList& list, const std::string& item) {
    for (const std::string& entry : list)
        if (entry == item) return true;
    return false;
}

POINT DefaultCanPosition(int size, int screenWidth, int screenHeight) {
    return POINT{(screenWidth + size) / 2, (screenHeight + size) / 2};
}

std::string DefaultLanguage(LANGID systemLanguage) {
    constexpr LANGID kJapanese = 0x0411;
    return systemLanguage == kJapanese ? "japanese" : "english";
}
