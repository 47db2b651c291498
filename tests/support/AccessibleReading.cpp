// A window's client object as accessibility tools read it.
#include "AccessibleReading.h"

#include "framework/ComPtr.h"

#include <oleacc.h>

namespace {

// From oleacc.dll by name: its import library defines IID_IAccessible a second time beside uuid's.
HRESULT ObjectFromWindow(HWND window, IAccessible** object) {
    using Function = HRESULT WINAPI(HWND, DWORD, REFIID, void**);
    // Looked up on the first call and kept for later ones; the library is never freed, so the
    // pointer stays valid.
    static const auto function = reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
    // A failed lookup comes back as a failure code, so callers need only their usual check.
    return function ? function(window, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(object))
                    : E_NOTIMPL;
}

// Takes over the string and frees it whatever the result. A failed call, a null string and an
// empty one all read as "".
std::wstring TakeText(HRESULT result, BSTR text) {
    std::wstring taken = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

// -1 stands for a failed call or a value that is not a VT_I4, such as a role given as text.
long TakeNumber(HRESULT result, const VARIANT& number) { return SUCCEEDED(result) && number.vt == VT_I4 ? number.lVal : -1; }

}  // namespace

// Each property is read on its own: one that fails leaves only its own field at "" or -1, with
// found still true.
AccessibleReading ReadAccessible(HWND window) {
    AccessibleReading reading;
    ComPtr<IAccessible> object;
    if (FAILED(ObjectFromWindow(window, object.put())) || !object)
        return reading;
    reading.found = true;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    HRESULT result = object->get_accName(self, &text);
    reading.name = TakeText(result, text);
    // TakeText has freed the old string; a getter that failed without writing would otherwise have
    // it freed twice.
    text = nullptr;
    result = object->get_accValue(self, &text);
    reading.value = TakeText(result, text);
    text = nullptr;
    result = object->get_accDescription(self, &text);
    reading.description = TakeText(result, text);
    text = nullptr;
    result = object->get_accDefaultAction(self, &text);
    reading.defaultAction = TakeText(result, text);
    VARIANT number{};
    result = object->get_accRole(self, &number);
    reading.role = TakeNumber(result, number);
    // Cleared so that the role cannot be read again as the state.
    VariantInit(&number);
    result = object->get_accState(self, &number);
    reading.state = TakeNumber(result, number);
    return reading;
}

HRESULT DoDefaultAccessibleAction(HWND window) {
    ComPtr<IAccessible> object;
    const HRESULT found = ObjectFromWindow(window, object.put());
    // Success without an object becomes E_FAIL, so success is not reported when no action was
    // asked for.
    if (FAILED(found) || !object) return FAILED(found) ? found : E_FAIL;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return object->accDoDefaultAction(self);
}
