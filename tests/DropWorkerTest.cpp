// The drop worker against the real shell and recycle bin: what it remembers of many drops in a
// row, and what each put-back returns.
#include "shell/DropWorker.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

// More drops than it keeps, so that the ten it remembers have moved along its list: each put-back
// returns the newest drop still in the bin, one after another, and leaves the older ones there.
TEST(DropWorker, PutBacksAfterManyDropsReturnTheNewestDropsInTurn) {
    ASSERT_TRUE(EmptyTrash());
    TempFolder folder;
    constexpr int kDrops = 20;
    std::vector<std::string> files;
    CDropWorker worker(SystemFileOperation(), nullptr, 0, 0);
    for (int i = 0; i < kDrops; ++i) {
        files.push_back(folder.WriteFile("drop" + std::to_string(i) + ".txt"));
        worker.Throw({std::wstring(files.back().begin(), files.back().end())}, false);
        ASSERT_TRUE(WaitUntil([&] { return !Exists(files.back()) && !worker.Offer().pending; })) << "drop " << i;
    }
    for (int back = kDrops - 1; back >= kDrops - int(kDropsKept); --back) {
        ASSERT_EQ(worker.Offer().count, 1u) << "before putting back drop " << back;
        EXPECT_EQ(worker.Offer().onlyName, L"drop" + std::to_wstring(back) + L".txt");
        worker.PutBack();
        EXPECT_TRUE(WaitUntil([&] { return Exists(files[size_t(back)]); })) << "drop " << back << " never came back";
        EXPECT_FALSE(Exists(files[size_t(back) - 1])) << "drop " << back - 1 << " came back with it";
    }
    EXPECT_EQ(worker.Offer().count, 0u) << "only the last ten drops are remembered";
    worker.Stop();
    EmptyTrash();
}
