// The per-user package under Wine's msiexec, as an administrator deploys it: a silent install with
// the first-start properties puts the program, its Start menu shortcut and its uninstall entry in
// place; the can starts from the installed folder with its pictures and languages; a newer package
// upgrades over it while it runs and keeps what its user chose; an older one is refused; the
// uninstall leaves nothing behind.
#include "body/BodyTitle.h"
#include "framework/Text.h"
#include "res/PailwickVersion.h"
#include "res/resource.h"
#include "support/BuildFolder.h"
#include "support/CanFace.h"
#include "support/CommandRun.h"
#include "support/Framebuffer.h"
#include "support/HiddenStandardIcon.h"
#include "support/MenuReader.h"
#include "support/Profile.h"
#include "support/ShortcutFile.h"
#include "support/Wait.h"

#include <gtest/gtest.h>
#include <msi.h>
#include <shlobj.h>

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kCompanyKey = std::string("Software\\") + PAILWICK_COMPANY;
constexpr DWORD kInstallerDone = 0, kInstallFailure = 1603;
// msiexec and the program's switches inside it; generous for a loaded machine.
constexpr DWORD kMsiexecWithin = 120000;
constexpr int kSize = 128;
constexpr LONG kLeft = 320, kTop = 240;

std::wstring Package(const char* version) {
    return Widen(BuildFolder()) + L"\\tests\\msi\\Pailwick-" + Widen(version) + L".msi";
}

std::optional<DWORD> Msiexec(const std::wstring& arguments) {
    CommandRun run(L"msiexec " + arguments);
    if (!run.Started()) return std::nullopt;
    return run.WaitForExitCode(kMsiexecWithin);
}

std::wstring KnownFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

std::wstring InstallFolder() { return KnownFolder(CSIDL_LOCAL_APPDATA) + L"\\Programs\\Pailwick"; }
std::wstring StartMenuShortcut() { return KnownFolder(CSIDL_PROGRAMS) + L"\\Pailwick.lnk"; }

std::wstring StringValue(HKEY key, const wchar_t* name) {
    wchar_t text[1024] = {};
    DWORD bytes = sizeof text - sizeof(wchar_t), type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::wstring();
    return text;
}

struct UninstallEntry {
    std::wstring productCode, version, publisher, uninstall, location;
    // In kilobytes: Windows computes EstimatedSize; Wine's msiexec leaves it 0 and writes the
    // package's ARPSIZE as Size.
    DWORD size = 0;
};

DWORD SizeValue(HKEY key) {
    DWORD size = 0, bytes = sizeof size;
    if (RegQueryValueExW(key, L"EstimatedSize", nullptr, nullptr, reinterpret_cast<BYTE*>(&size), &bytes) == ERROR_SUCCESS &&
        size != 0)
        return size;
    return DWORD(wcstoul(StringValue(key, L"Size").c_str(), nullptr, 10));
}

// What the files below the folder take, in kilobytes, rounded up.
DWORD FolderKilobytes(const std::wstring& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return DWORD((bytes + 1023) / 1024);
}

// Every uninstall entry named Pailwick. Windows keeps a per-user product's under
// HKEY_CURRENT_USER; Wine's msiexec writes it under HKEY_LOCAL_MACHINE whatever the package's scope.
std::vector<UninstallEntry> UninstallEntries() {
    std::vector<UninstallEntry> entries;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY list = nullptr;
        if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0, KEY_READ, &list) != ERROR_SUCCESS)
            continue;
        wchar_t name[256];
        for (DWORD i = 0;; ++i) {
            DWORD length = 256;
            if (RegEnumKeyExW(list, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            HKEY entry = nullptr;
            if (RegOpenKeyExW(list, name, 0, KEY_READ, &entry) != ERROR_SUCCESS) continue;
            if (StringValue(entry, L"DisplayName") == L"Pailwick")
                entries.push_back({name, StringValue(entry, L"DisplayVersion"), StringValue(entry, L"Publisher"),
                                   StringValue(entry, L"UninstallString"), StringValue(entry, L"InstallLocation"),
                                   SizeValue(entry)});
            RegCloseKey(entry);
        }
        RegCloseKey(list);
    }
    return entries;
}

// The visible can of any process, and that process.
HWND RunningCan(DWORD* processId = nullptr) {
    HWND can = nullptr;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, kBodyTitle)) != nullptr;)
        if (IsWindowVisible(window)) can = window;
    if (can && processId) GetWindowThreadProcessId(can, processId);
    return can;
}

KernelHandle OpenProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return KernelHandle(OpenProcess(SYNCHRONIZE, FALSE, id));
}

// A test cut short leaves no product behind for the next one.
class Installer : public testing::Test {
protected:
    void TearDown() override {
        for (const UninstallEntry& entry : UninstallEntries()) Msiexec(L"/x " + entry.productCode + L" /qn");
    }
};

}  // namespace

TEST_F(Installer, SilentInstallUpgradeWhileRunningDowngradeAndUninstall) {
    ASSERT_TRUE(UninstallEntries().empty()) << "a Pailwick package is installed already";
    Framebuffer screen;
    ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
    fs::remove(StartupShortcutFile());
    SetHiddenStandardIcon(std::nullopt);
    RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyKey.c_str());
    const Profile profile("Pailwick");

    // Silent, with the first-start values: nothing starts, the values and the Startup shortcut wait
    // for the next sign-in.
    ASSERT_EQ(Msiexec(L"/i \"" + Package(PAILWICK_VERSION_TEXT) + L"\" /qn STARTWITHWINDOWS=1 HIDERECYCLEBINICON=1"),
              kInstallerDone);
    const std::wstring folder = InstallFolder();
    for (const wchar_t* file : {L"Pailwick.exe", L"readme.txt", L"icon\\empty.png", L"icon\\full.png", L"sound\\Recycle.wav",
                                L"language\\english.lng", L"language\\japanese.lng"})
        EXPECT_TRUE(fs::exists(fs::path(folder) / file)) << "not installed: " << Narrow(file);
    const auto menuShortcut = ReadShortcut(StartMenuShortcut());
    ASSERT_TRUE(menuShortcut) << "no Start menu shortcut";
    EXPECT_EQ(menuShortcut->target, folder + L"\\Pailwick.exe");
    // A folder property of the installer ends in a backslash.
    EXPECT_EQ(menuShortcut->workingDirectory, folder + L"\\");
    auto entries = UninstallEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].version, Widen(PAILWICK_VERSION_TEXT));
    EXPECT_EQ(entries[0].publisher, Widen(PAILWICK_COMPANY));
    EXPECT_NE(entries[0].uninstall.find(entries[0].productCode), std::wstring::npos) << Narrow(entries[0].uninstall);
    EXPECT_EQ(entries[0].location, folder + L"\\");
    EXPECT_EQ(entries[0].size, FolderKilobytes(folder));
    // Windows shows the package's icon, which the installer keeps for the product.
    wchar_t icon[MAX_PATH] = {};
    DWORD iconLength = MAX_PATH;
    ASSERT_EQ(MsiGetProductInfoW(entries[0].productCode.c_str(), L"ProductIcon", icon, &iconLength),
              UINT(ERROR_SUCCESS));
    EXPECT_TRUE(fs::exists(icon)) << "no product icon at " << Narrow(icon);
    EXPECT_EQ(profile.Int("Status", "Startup"), 1u);
    EXPECT_EQ(profile.Int("Status", "HideTrashCan"), 1u);
    const auto startupShortcut = ReadShortcut(StartupShortcutFile());
    ASSERT_TRUE(startupShortcut) << "nothing would start the can at the next sign-in";
    EXPECT_EQ(startupShortcut->target, folder + L"\\Pailwick.exe");
    EXPECT_FALSE(WaitUntil([] { return RunningCan() != nullptr; }, 1500)) << "a silent install started the can";

    // Started as the user starts it, from the Start menu: it finds its pictures and languages there.
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Status", "Size", kSize);
    profile.SetInt("Position", "left", kLeft);
    profile.SetInt("Position", "top", kTop);
    const KernelHandle first = StartShortcutTarget(StartMenuShortcut());
    ASSERT_TRUE(first);
    ASSERT_TRUE(WaitUntil([] { return RunningCan() != nullptr; })) << "the installed can never came";
    const CanPixel face = OpaqueCanPixel(kSize);
    EXPECT_TRUE(ShowsWithin(screen, POINT{kLeft + face.at.x, kTop + face.at.y}, face.colour, 5000))
        << "the installed can does not show its picture";
    {
        MenuReader reader(RunningCan());
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open({kMenuClose});
        for (const wchar_t* line : {L"    日本語 192", L"    English 192"})
            EXPECT_NE(outline.find(line), std::wstring::npos) << Narrow(line) << " is not offered:\n" << Narrow(outline);
    }
    EXPECT_EQ(HiddenStandardIcon(), 1u) << "the first-start value did not hide the standard icon";

    // A newer package over the running can: it ends first, its settings saved, and comes back.
    ASSERT_EQ(Msiexec(L"/i \"" + Package(PAILWICK_NEXT_VERSION) + L"\" /qn"), kInstallerDone);
    EXPECT_EQ(WaitForSingleObject(first.get(), 0), WAIT_OBJECT_0) << "the old can still runs";
    DWORD secondId = 0;
    ASSERT_TRUE(WaitUntil([&] { return RunningCan(&secondId) != nullptr; })) << "the upgrade did not start the can again";
    EXPECT_NE(secondId, GetProcessId(first.get()));
    EXPECT_TRUE(ShowsWithin(screen, POINT{kLeft + face.at.x, kTop + face.at.y}, face.colour, 5000))
        << "the can started again does not show its picture where it stood";
    const KernelHandle second = OpenProcessOf(RunningCan());
    entries = UninstallEntries();
    ASSERT_EQ(entries.size(), 1u) << "the older product stayed beside the newer one";
    EXPECT_EQ(entries[0].version, Widen(PAILWICK_NEXT_VERSION));
    EXPECT_EQ(profile.Int("Status", "Size"), unsigned(kSize));
    EXPECT_EQ(profile.Int("Position", "left"), unsigned(kLeft));
    EXPECT_EQ(profile.Int("Position", "top"), unsigned(kTop));
    EXPECT_EQ(profile.Int("Status", "Startup"), 1u);
    EXPECT_EQ(profile.Int("Status", "HideTrashCan"), 1u);
    EXPECT_TRUE(ReadShortcut(StartupShortcutFile())) << "the upgrade lost the Startup shortcut";
    EXPECT_TRUE(ReadShortcut(StartMenuShortcut())) << "the upgrade lost the Start menu shortcut";
    EXPECT_EQ(HiddenStandardIcon(), 1u);

    // The older package refuses to go over the newer one and changes nothing.
    EXPECT_EQ(Msiexec(L"/i \"" + Package(PAILWICK_VERSION_TEXT) + L"\" /qn"), kInstallFailure);
    entries = UninstallEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].version, Widen(PAILWICK_NEXT_VERSION));
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), DWORD(WAIT_TIMEOUT)) << "the refused downgrade ended the can";

    // The uninstall ends the can and leaves nothing.
    EXPECT_EQ(Msiexec(L"/x \"" + Package(PAILWICK_NEXT_VERSION) + L"\" /qn"), kInstallerDone);
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), WAIT_OBJECT_0) << "the can runs on after the uninstall";
    EXPECT_FALSE(fs::exists(folder)) << "the program's folder stays";
    EXPECT_FALSE(fs::exists(StartMenuShortcut()));
    EXPECT_FALSE(fs::exists(StartupShortcutFile()));
    EXPECT_FALSE(UserKeyExists(kCompanyKey)) << "settings are left";
    EXPECT_EQ(HiddenStandardIcon(), std::nullopt) << "the standard icon's hiding stays";
    EXPECT_TRUE(UninstallEntries().empty());
}

TEST_F(Installer, AnInteractiveInstallStartsTheCanFromTheInstalledFolder) {
    ASSERT_TRUE(UninstallEntries().empty()) << "a Pailwick package is installed already";
    RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyKey.c_str());
    const Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    // Without /qn the package runs with its full interface; it has no dialogs of its own, so
    // Wine's msiexec asks nothing.
    ASSERT_EQ(Msiexec(L"/i \"" + Package(PAILWICK_VERSION_TEXT) + L"\""), kInstallerDone);
    ASSERT_TRUE(WaitUntil([] { return RunningCan() != nullptr; })) << "the can did not start after the install";
    DWORD id = 0;
    RunningCan(&id);
    const KernelHandle can(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    ASSERT_TRUE(QueryFullProcessImageNameW(can.get(), 0, path, &length));
    EXPECT_EQ(std::wstring(path), InstallFolder() + L"\\Pailwick.exe");
    // Started in its own folder, as its shortcuts start it: it finds its language files there.
    {
        MenuReader reader(RunningCan());
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open({kMenuClose});
        for (const wchar_t* line : {L"    日本語 192", L"    English 192"})
            EXPECT_NE(outline.find(line), std::wstring::npos) << Narrow(line) << " is not offered:\n" << Narrow(outline);
    }

    EXPECT_EQ(Msiexec(L"/x \"" + Package(PAILWICK_VERSION_TEXT) + L"\" /qn"), kInstallerDone);
    EXPECT_EQ(WaitForSingleObject(can.get(), 0), WAIT_OBJECT_0) << "the can runs on after the uninstall";
    EXPECT_FALSE(fs::exists(InstallFolder()));
    EXPECT_TRUE(UninstallEntries().empty());
}

TEST_F(Installer, AnUpgradeGoesWhereTheFirstInstallPutTheProgram) {
    ASSERT_TRUE(UninstallEntries().empty()) << "a Pailwick package is installed already";
    RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyKey.c_str());
    const Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    const std::wstring chosen = KnownFolder(CSIDL_LOCAL_APPDATA) + L"\\Chosen by the administrator\\Pailwick";
    ASSERT_EQ(Msiexec(L"/i \"" + Package(PAILWICK_VERSION_TEXT) + L"\" /qn INSTALLDIR=\"" + chosen + L"\\\""), kInstallerDone);
    ASSERT_TRUE(fs::exists(chosen + L"\\Pailwick.exe"));
    const KernelHandle first = StartShortcutTarget(StartMenuShortcut());
    ASSERT_TRUE(first);
    ASSERT_TRUE(WaitUntil([] { return RunningCan() != nullptr; })) << "the installed can never came";

    // Given no folder, the newer package finds the program, ends the can there and replaces it.
    ASSERT_EQ(Msiexec(L"/i \"" + Package(PAILWICK_NEXT_VERSION) + L"\" /qn"), kInstallerDone);
    EXPECT_EQ(WaitForSingleObject(first.get(), 0), WAIT_OBJECT_0) << "the old can still runs";
    DWORD id = 0;
    ASSERT_TRUE(WaitUntil([&] { return RunningCan(&id) != nullptr; })) << "the upgrade did not start the can again";
    const KernelHandle second(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    ASSERT_TRUE(QueryFullProcessImageNameW(second.get(), 0, path, &length));
    EXPECT_EQ(std::wstring(path), chosen + L"\\Pailwick.exe");
    EXPECT_FALSE(fs::exists(InstallFolder())) << "the upgrade installed a second copy in the default folder";
    const auto entries = UninstallEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].location, chosen + L"\\");

    EXPECT_EQ(Msiexec(L"/x \"" + Package(PAILWICK_NEXT_VERSION) + L"\" /qn"), kInstallerDone);
    EXPECT_EQ(WaitForSingleObject(second.get(), 0), WAIT_OBJECT_0) << "the can runs on after the uninstall";
    EXPECT_FALSE(fs::exists(chosen)) << "the program's folder stays";
    EXPECT_FALSE(UserKeyExists(kCompanyKey)) << "settings are left";
    fs::remove(fs::path(chosen).parent_path());
}
