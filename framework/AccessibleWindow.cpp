// A window's own accessible object: the owner's facts, with what the system's standard object
// of the client area knows (its place, its parent, hit testing) asked of that object.
#include "AccessibleWindow.h"

#include "ComPtr.h"
#include "SystemLibrary.h"
#include "Trace.h"

#include <oleacc.h>

#include <atomic>

// Answers accessibility tools' questions about a window's client area. OnGetObject makes a fresh
// COM object for each request and passes it to oleacc, which turns it into the message result. The
// object takes name, value, role and state from the owner's facts source at each call, and place,
// parent, focus and hit testing from the system's standard object. Owner and objects share one
// Link; destroying the owner empties its functions, and objects still held by tools then answer
// RPC_E_DISCONNECTED to the questions that need the facts.
struct CAccessibleWindow::Link {
    FactsSource facts;
    Action defaultAction;
};

namespace {

// oleacc.dll loads with the first question a tool asks: a program no tool asks never loads it.
using CreateStdAccessibleObjectFunction = HRESULT WINAPI(HWND window, LONG object, REFIID id, void** out);
using LresultFromObjectFunction = LRESULT WINAPI(REFIID id, WPARAM wParam, IUnknown* object);

// The lookup runs once, on the first call, and its result is kept in the static. Without the
// function the answer is E_NOTIMPL and out is left untouched.
HRESULT CreateStandardObject(HWND window, IAccessible** out) {
    static const auto create =
        SystemLibraryFunction<CreateStdAccessibleObjectFunction>(L"oleacc.dll", "CreateStdAccessibleObject");
    return create ? create(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(out)) : E_NOTIMPL;
}

// The message result and an error code share one return value: a failure is a negative HRESULT
// widened to LRESULT, which the caller must test for before handing it on.
LRESULT ResultFromObject(WPARAM wParam, IAccessible* object) {
    static const auto lresultFromObject =
        SystemLibraryFunction<LresultFromObjectFunction>(L"oleacc.dll", "LresultFromObject");
    return lresultFromObject ? lresultFromObject(IID_IAccessible, wParam, object) : LRESULT(E_NOTIMPL);
}

// An empty text is S_FALSE with a null string, the COM way to say there is none. Otherwise the
// tool receives a new BSTR that it must free.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = SysAllocStringLen(text.data(), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The object has no child elements, so the only valid child argument is the object itself,
// CHILDID_SELF as a VT_I4. Other values are refused by the methods that test it.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

class AccessibleObject final : public IAccessible {
public:
    AccessibleObject(HWND w, std::shared_ptr<CAccessibleWindow::Link> l) : window(w), link(std::move(l)) {
        // A failure here is only traced: the object still answers from the owner's facts, while
        // the methods that forward to the standard object return E_FAIL.
        if (FAILED(CreateStandardObject(window, standard.put()))) TraceFailure("CreateStdAccessibleObject");
    }

    virtual ~AccessibleObject() = default;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer serves
        // all three ids.
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first, because no member may be read once the object has deleted
        // itself.
        const ULONG left = --references;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: tools call the interface's methods directly; none needs a type library.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // What the owner says.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
        return Answer(child, out, [](const AccessibleFacts& f) { return f.name; });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
        return Answer(child, out, [](const AccessibleFacts& f) { return f.value; });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
        return Answer(child, out, [](const AccessibleFacts& f) { return f.description; });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
        return Answer(child, out, [](const AccessibleFacts& f) { return f.defaultAction; });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
        return Number(child, out, [](const AccessibleFacts& f) { return f.role; });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
        // Copied to a local so that the lambda captures the handle alone.
        const HWND shown = window;
        return Number(child, out, [shown](const AccessibleFacts& f) {
            // Visibility is looked up at each question, so the owner need not report it: a
            // focusable window that is hidden answers STATE_SYSTEM_FOCUSABLE and
            // STATE_SYSTEM_INVISIBLE together.
            return f.state | (IsWindowVisible(shown) ? 0 : STATE_SYSTEM_INVISIBLE);
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!IsSelf(child)) return E_INVALIDARG;
        // Tested before the action, since the owner's destructor empties both functions: in the
        // other order a window that is gone would look like one without a default action.
        if (!link->facts) return RPC_E_DISCONNECTED;
        if (!link->defaultAction) return DISP_E_MEMBERNOTFOUND;
        link->defaultAction();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override { return Text(std::wstring(), out); }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* out) override { return Text(std::wstring(), out); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // What the system's standard object of the client area knows.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
        return standard ? standard->get_accParent(out) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        // Zero children agrees with IsSelf and with get_accChild, which refuses every child id.
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
        return standard ? standard->get_accFocus(out) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
        if (!out) return E_POINTER;
        // An empty variant with S_FALSE says that nothing is selected.
        VariantInit(out);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard ? standard->accSelect(flags, child) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return standard ? standard->accLocation(left, top, width, height, child) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
        return standard ? standard->accNavigate(direction, start, out) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
        return standard ? standard->accHitTest(x, y, out) : E_FAIL;
    }

private:
    // Shared by role and state. The result is cleared before any test, so a refused question
    // leaves VT_EMPTY behind. The facts source builds the whole set of facts each time and field
    // picks one number from it; nothing is cached.
    template <class Field>
    HRESULT Number(const VARIANT& child, VARIANT* out, Field field) const {
        if (!out) return E_POINTER;
        VariantInit(out);
        if (!IsSelf(child)) return E_INVALIDARG;
        if (!link->facts) return RPC_E_DISCONNECTED;
        out->vt = VT_I4;
        out->lVal = field(link->facts());
        return S_OK;
    }
    // The same order of tests as in Number, for texts: out is null on every failure, and an empty
    // field ends as S_FALSE through Text.
    template <class Field>
    HRESULT Answer(const VARIANT& child, BSTR* out, Field field) const {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!IsSelf(child)) return E_INVALIDARG;
        if (!link->facts) return RPC_E_DISCONNECTED;
        return Text(field(link->facts()), out);
    }

    // Starts at one for the creator's own reference, which OnGetObject gives back with Release.
    std::atomic<ULONG> references{1};
    HWND window;
    // Shared ownership keeps the Link readable for as long as a tool holds the object, even after
    // CAccessibleWindow is destroyed.
    std::shared_ptr<CAccessibleWindow::Link> link;
    ComPtr<IAccessible> standard;
};

}  // namespace

CAccessibleWindow::CAccessibleWindow(FactsSource facts, Action defaultAction)
    : link(std::make_shared<Link>(Link{std::move(facts), std::move(defaultAction)})) {}

CAccessibleWindow::~CAccessibleWindow() {
    // The functions are emptied inside the shared Link, because dropping this pointer alone would
    // leave living objects calling into an owner that no longer exists.
    link->facts = nullptr;
    link->defaultAction = nullptr;
}

std::optional<LRESULT> CAccessibleWindow::OnGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
    // The object's number comes sign-extended in a 64-bit lParam.
    if (LONG(lParam) != OBJID_CLIENT) return std::nullopt;
    // COM is started before the object is made and handed out, and stays up until this
    // CAccessibleWindow is destroyed. Later questions find it already running.
    if (!com) com.emplace();
    AccessibleObject* object = new AccessibleObject(window, link);
    const LRESULT result = ResultFromObject(wParam, object);
    // The result holds its own reference, or there is none to hand out.
    object->Release();
    // Narrowing brings the error back: E_NOTIMPL, 0x80004001, is widened to 0xFFFFFFFF80004001 in
    // a 64-bit LRESULT and cut to 0x80004001 again, which FAILED recognises. The caller then gets
    // nullopt, as for an object that is not ours.
    if (FAILED(HRESULT(result))) {
        TraceFailure("LresultFromObject");
        return std::nullopt;
    }
    return result;
}

void CAccessibleWindow::Announce(HWND window, DWORD event) { NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF); }
