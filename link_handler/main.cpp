// quenlor-calc-link -- LINK: what a browser's link to a calculator starts.
// It takes exactly the end-of-options mark and one link, finds the program
// the link names among those of programs.list, and starts that program by
// its absolute path in this program's own folder with exactly "--" and the
// link as one argument: no shell, no other argument. The program reads the
// link itself, and shows its own refusal. Anything else (no link, another
// scheme, a program not ours) gets the reminder box alone.
#include <QApplication>
#include <QString>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "hand_off_window.h"
#include "link.h"
#include "link_programs.h"
#include "program.h"
#include "remind.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#endif

namespace {

const char* const kName = "quenlor-calc-link";

#ifdef Q_OS_WIN
// Why the program could not be started; it runs on its own on success.
std::optional<std::string> Start(const std::string& program, const std::string& link) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return "找不到本程序所在的文件夹";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    path.resize(path.find_last_of(L"\\/") + 1);
    path += QString::fromStdString(program + ".exe").toStdWString();
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return "找不到程序 " + program + "：" + QString::fromStdWString(path).toStdString();
    }
    const std::string line =
        calc::QuotedWindowsArgument(QString::fromStdWString(path).toStdString()) + " -- " +
        calc::QuotedWindowsArgument(link);
    std::wstring wide = QString::fromStdString(line).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return "无法启动 " + program + "（系统错误 " + std::to_string(GetLastError()) + "）";
    }
    // The window it opens may come to the front, as this program's would.
    AllowSetForegroundWindow(process.dwProcessId);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::nullopt;
}
#else
// Why the program could not be started; on success this process becomes it.
std::optional<std::string> Start(const std::string& program, const std::string& link) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "找不到本程序所在的文件夹";
    std::string path(self, std::size_t(n));
    path.resize(path.rfind('/') + 1);
    path += program;
    if (access(path.c_str(), X_OK) != 0) return "找不到程序 " + program + "：" + path;
    std::fflush(nullptr);
    std::vector<char*> argv = {path.data(), const_cast<char*>("--"),
                               const_cast<char*>(link.c_str()), nullptr};
    execv(path.c_str(), argv.data());
    return "无法启动 " + program + "（系统错误 " + std::to_string(errno) + "）";
}
#endif

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = calc::Utf8Arguments(argc, argv);
    const std::optional<std::string> link = calc::LinkOfArguments(args);
    std::optional<std::string> fault;
    if (!link) {
        fault = std::string("只接受 -- 加一个链接（") + calc::kLinkScheme + "://程序名?…）";
    } else {
        auto found = calc::LinkProgram(*link, kLinkPrograms);
        if (auto* error = std::get_if<calc::UsageError>(&found)) {
            fault = error->message;
        } else {
            fault = Start(std::get<std::string>(found), *link);
        }
    }
    if (!fault) return 0;

    const std::string message = "无法打开网页链接：" + *fault;
    calc::PrintError(std::string(kName) + "：" + message + "\n");
    // Qt reads its own options anywhere in its arguments: it gets the
    // program's name alone.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    calc::SetUpProgram(app);
    calc::Remind(QString::fromStdString(message));
    // Shown to the user: the opener is told the link was handled.
    return 0;
}
