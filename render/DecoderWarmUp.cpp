// The picture decoder made ready on a worker thread while the can's window is made.
#include "DecoderWarmUp.h"

#include "Gdiplus.h"
#include "framework/WorkerThread.h"

#include <memory>

namespace {

DWORD WINAPI DecoderWarmUpThread(void* parameter) {
    const std::unique_ptr<std::wstring> picture(static_cast<std::wstring*>(parameter));
    // Only the decoder's readiness is wanted: a picture that does not decode has made it ready too.
    const GdipImage decoded(*picture);
    return 0;
}

}  // namespace

bool BeginDecoderWarmUp(const std::wstring& picture) {
    auto parameter = std::make_unique<std::wstring>(picture);
    // At the window thread's own priority: both are on the way to the first frame.
    if (!BeginWorkerThread(DecoderWarmUpThread, parameter.get(), THREAD_PRIORITY_NORMAL)) return false;
    parameter.release();
    return true;
}
