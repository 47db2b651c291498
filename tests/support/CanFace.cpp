// Where the running can's face is opaque, found from the shipped pictures as the program renders them.
#include "CanFace.h"

#include "BuildFolder.h"
#include "Failure.h"
#include "Pixels.h"
#include "framework/Text.h"
#include "render/CanPicture.h"

CanPixel OpaqueCanPixel(int size) {
    CanFrame empty = RenderCan(Widen(BuildFolder() + "\\icon\\empty.png"), FittedSize{size, size});
    // Ring by ring outward from the centre.
    for (int r = 0; r < size / 2; ++r)
        for (int y = size / 2 - r; y <= size / 2 + r; ++y)
            for (int x = size / 2 - r; x <= size / 2 + r; ++x) {
                const Bgra p = PixelAt(empty.pixels, size, size, x, y);
                if (p.a == 255) return CanPixel{POINT{x, y}, Rgb{p.r, p.g, p.b}};
            }
    ReportFailure(FailureKind::Nonfatal, __FILE__, __LINE__, "Failed\nthe empty picture has no opaque pixel");
    return CanPixel{};
}
