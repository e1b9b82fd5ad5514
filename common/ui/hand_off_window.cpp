/*
 * Carries a program from its command line to its end. RunProgram turns the UTF-8 arguments into an
 * invocation, checks any result path, and reads everything handed in (a link, an input file or
 * options) before choosing a path. A batch streams lines through RunLines, BatchSource and the
 * Print helpers. A single compute prints a summary or JSON and may also write it with
 * WriteResultFile. Otherwise Qt starts, FillWindow and AddPatientStrip set up the window,
 * InstallHandBack writes each taken result, and the exit status tells whether a result was handed
 * back, refused or neither.
 */
#include "hand_off_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTextLayout>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>

#include "control_text.h"
#include "fhir.h"
#include "field_caution.h"
#include "json.h"
#include "link.h"
#include "program.h"
#include "remind.h"
#include "result_copy.h"
#include "result_marks.h"

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs what it defines.
#include <windows.h>
// (kept apart)
#include <shellapi.h>
#endif

namespace calc {
namespace {

#ifdef Q_OS_WIN
// The first call asks for the size including the terminating null, so n - 1 bytes are kept. An n
// of 1 (an empty string) or 0 (a failed call) gives an empty string without a second call.
std::string Narrow(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), n, nullptr, nullptr);
    return out;
}

// A window program has no console of its own: a pipe or a file it was
// given is written as it is; otherwise the console of the program that
// started it, attached for the purpose, takes the text as UTF-16.
bool Print(std::string_view text, DWORD which) {
    // A null or invalid standard handle means no console or redirection was inherited; only then
    // is the parent's console attached.
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // The attach is tried once per process, the static keeping its outcome; each later call
        // without a handle opens CONOUT$ again.
        static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        if (!attached) return false;
        handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
    }
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle: the UTF-8 is turned into UTF-16 and
    // written with WriteConsoleW, so the console shows it whatever its code page.
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide =
            QString::fromUtf8(text.data(), qsizetype(text.size())).toStdWString();
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) != 0;
    }
    // A pipe or file gets the bytes unchanged, and success needs every byte written, so a short
    // write counts as a failure.
    DWORD written = 0;
    return WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr) != 0 &&
           written == text.size();
}
#else
// Flushes at each call so that a failure to deliver, such as a closed pipe, shows in the return
// value at once; a short write or a failed flush both count as failure.
bool Print(std::string_view text, std::FILE* stream) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}
#endif

// Declared ahead because BatchSource::Open uses both before their definitions below.
QString Path(const std::string& path);
bool IsDevicePath(const QString& path);

// Reads a batch a piece at a time: from a regular file, or standard input
// ("-"). Returns the bytes read, 0 at its end, -1 on an error.
class BatchSource {
  public:
    explicit BatchSource(const std::string& path) : path_(path) {}

    // Standard input needs no opening and no checks. A file is refused with a message naming it
    // when it is a device, absent or not a regular file, checked in that order before any open, so
    // a FIFO or device is never opened.
    std::optional<UsageError> Open() {
        if (path_ == "-") return std::nullopt;
        const QString name = Path(path_);
        const std::string named = "批量文件“" + path_ + "”";
        if (IsDevicePath(name)) return UsageError{named + "是设备，不是普通文件"};
        if (!QFileInfo::exists(name)) return UsageError{named + "不存在"};
        if (!QFileInfo(name).isFile()) return UsageError{named + "不是普通文件"};
        file_.setFileName(name);
        if (!file_.open(QIODevice::ReadOnly)) {
            return UsageError{named + "无法读取：" + file_.errorString().toStdString()};
        }
        return std::nullopt;
    }

    // An open file means Open was given a real path; otherwise the path was "-" and standard input
    // is read.
    std::ptrdiff_t Read(char* into, std::size_t size) {
        if (file_.isOpen()) return std::ptrdiff_t(file_.read(into, qint64(size)));
#ifdef Q_OS_WIN
        DWORD got = 0;
        HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
        if (in == nullptr || in == INVALID_HANDLE_VALUE) return 0;
        // A broken pipe is how Windows reports that the writing end closed, so it is taken as the
        // end of input rather than an error.
        if (!ReadFile(in, into, DWORD(size), &got, nullptr)) {
            return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
        }
        return std::ptrdiff_t(got);
#else
        const std::size_t got = std::fread(into, 1, size, stdin);
        // fread returns 0 both at end of file and on an error; ferror tells the two apart, and
        // bytes read before an error are still returned.
        return got == 0 && std::ferror(stdin) ? -1 : std::ptrdiff_t(got);
#endif
    }

  private:
    std::string path_;
    // Opened only by Open for a path other than "-"; whether it is open picks the source in Read.
    QFile file_;
};

// Turns UTF-8 bytes into a QString; used for paths and equally for messages, patient names and
// control names.
QString Path(const std::string& path) {
    return QString::fromUtf8(path.data(), qsizetype(path.size()));
}

// A name Windows gives a device in every folder ("NUL", "com1.txt").
bool IsWindowsDeviceName(const QString& path) {
    // The part before the first dot, trimmed and without a trailing colon, is compared
    // upper-cased: "com1.txt" gives "COM1", "nul:" gives "NUL".
    QString base = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0).trimmed();
    if (base.endsWith(QLatin1Char(':'))) base.chop(1);
    base = base.toUpper();
    static const QStringList fixed{QStringLiteral("CON"),    QStringLiteral("PRN"),
                                   QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                   QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (fixed.contains(base)) return true;
    // Only four characters, COM or LPT then a digit, count: "COM1" and "LPT0" match, "COM10" and
    // "COMX" do not.
    if (base.size() == 4 &&
        (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))) {
        return base[3] >= QLatin1Char('0') && base[3] <= QLatin1Char('9');
    }
    return false;
}

bool IsDevicePath(const QString& path) {
    // Backslashes become slashes so the Windows device prefixes written with backslashes compare
    // like "//./" and "//?/"; "/dev/" covers Unix devices.
    const QString slashed = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed.startsWith(QLatin1String("/dev/")) ||
           slashed.startsWith(QLatin1String("//./")) || slashed.startsWith(QLatin1String("//?/")) ||
           IsWindowsDeviceName(path);
}

// The text as lines that fit `width`, broken between words where a word
// fits, anywhere where none does: a label then shows it whole.
QString WrappedToWidth(const QString& text, const QFont& font, int width) {
    QStringList lines;
    // Each hard line break is kept and its paragraph laid out alone; an empty paragraph creates no
    // text line, so its blank line is added after the layout.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Each laid-out line is cut from the paragraph and trimmed, dropping the spaces where
            // a break fell.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty()) lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

QWidget* Control(QWidget* window, const std::string& name) {
    // Searches all descendants by object name; null when none has that name.
    return window->findChild<QWidget*>(Path(name));
}

// The calculation a record comes from: the one whose fields it names.
const Calculation* CalculationOf(const ProgramCalculations& program, const Record& record) {
    // Returns the first calculation, in program order, that has a key for every field the record
    // names; a record with no inputs matches none, since `all` then starts false.
    for (const Calculation& c : program.methods) {
        bool all = !record.inputs.empty();
        for (const RecordLine& line : record.inputs) all = all && c.KeyOfControl(line.field);
        if (all) return &c;
    }
    return nullptr;
}

QString IsoTime(const QDateTime& time) {
    // Converting to a fixed offset equal to the local one makes the ISO text end with the numeric
    // offset, such as +08:00.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    std::vector<std::string> args;
#ifdef Q_OS_WIN
    (void)argv;
    int count = 0;
    // On Windows argv comes in the ANSI code page, so the wide command line is split again and
    // each argument narrowed to UTF-8; index 0, the program, is skipped as elsewhere, and a failed
    // split gives no arguments.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) args.push_back(Narrow(wide[i]));
    if (wide) LocalFree(wide);
    (void)argc;
#else
    // Elsewhere each argument is taken byte for byte.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
#endif
    return args;
}

bool PrintOut(std::string_view text) {
#ifdef Q_OS_WIN
    return Print(text, STD_OUTPUT_HANDLE);
#else
    return Print(text, stdout);
#endif
}

// A failure to write to standard error is ignored, as there is nowhere left to report it.
void PrintError(std::string_view text) {
#ifdef Q_OS_WIN
    Print(text, STD_ERROR_HANDLE);
#else
    Print(text, stderr);
#endif
}

std::variant<std::string, UsageError> ReadInputFile(const std::string& path) {
    const QString name = Path(path);
    const QFileInfo info(name);
    const std::string named = "输入文件“" + path + "”";
    if (IsDevicePath(name)) return UsageError{named + "是设备，不是普通文件"};
    if (!info.exists()) return UsageError{named + "不存在"};
    if (!info.isFile()) return UsageError{named + "不是普通文件"};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return UsageError{named + "无法读取：" + file.errorString().toStdString()};
    }
    // Reads one byte over the limit: a file of exactly kMaxInputBytes is accepted, and any larger
    // one is found too big without reading it all.
    const QByteArray bytes = file.read(qint64(kMaxInputBytes) + 1);
    if (bytes.size() > qsizetype(kMaxInputBytes)) return UsageError{named + "过大：最多 1 MiB"};
    return bytes.toStdString();
}

std::optional<UsageError> ResultPathFault(const std::string& path,
                                          const std::optional<std::string>& inputPath) {
    const QString name = Path(path);
    const QFileInfo info(name);
    const std::string named = "结果文件“" + path + "”";
    if (IsDevicePath(name)) return UsageError{named + "是设备，不能写入结果"};
    // A symbolic link is refused even when it points to a regular file; this comes before the
    // folder and file checks, which would follow the link.
    if (info.isSymLink()) return UsageError{named + "是符号链接，不能写入结果"};
    if (info.isDir()) return UsageError{named + "是文件夹，不能写入结果"};
    // A path that does not exist yet passes: the result file is created when written.
    if (info.exists() && !info.isFile()) return UsageError{named + "不是普通文件，不能写入结果"};
    if (inputPath) {
        const QFileInfo input(Path(*inputPath));
        // When both files exist, their canonical paths, with links and dots resolved, are
        // compared; otherwise absolute paths are compared, since a missing file has no canonical
        // path.
        const bool same = info.exists() && input.exists()
                              ? info.canonicalFilePath() == input.canonicalFilePath()
                              : info.absoluteFilePath() == input.absoluteFilePath();
        if (same) return UsageError{named + "就是输入文件，不能覆盖"};
    }
    return std::nullopt;
}

QString WriteResultFile(const std::string& path, const std::string& text) {
    QSaveFile file(Path(path));
    // QSaveFile writes to a temporary file, and only commit renames it onto the path, so a failed
    // write leaves any earlier result as it was.
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // The owner-only permissions go on before any text is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        // The error text is kept before the write is cancelled and the temporary file discarded.
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    // An empty string means the file was written whole.
    return {};
}

void AddPatientStrip(QWidget* window, const QString& patient, const char* check) {
    // The patient line and the check words under it; the unwrapped text is also the accessible
    // name, so a screen reader gets it without the inserted breaks.
    const QString text =
        QString::fromUtf8(kPatientLabel) + patient + QLatin1Char('\n') + QString::fromUtf8(check);
    auto* strip = new QLabel(window);
    strip->setObjectName(QString::fromLatin1(kPatientStripName));
    strip->setTextFormat(Qt::PlainText);
    strip->setMargin(4);
    strip->setAutoFillBackground(true);
    QPalette colours = strip->palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xD6));
    colours.setColor(QPalette::WindowText, Qt::black);
    strip->setPalette(colours);
    const int width = window->width();
    // Wraps to the window's width less the label's margin on both sides and 2 more pixels: a
    // 400-pixel window with margin 4 gives 390.
    strip->setText(WrappedToWidth(text, strip->font(), width - 2 * strip->margin() - 2));
    strip->setAccessibleName(text);
    const int height = strip->sizeHint().height();
    // The strip sits at y equal to the old height, just under the design's controls, and the
    // window then grows by the strip's height.
    strip->setGeometry(0, window->height(), width, height);
    const QSize grown(width, window->height() + height);
    // Equal minimum and maximum sizes mean a fixed window that resize alone could not grow, so it
    // is fixed again at the new size.
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(grown);
    } else {
        window->resize(grown);
    }
    strip->show();
}

void FillWindow(QWidget* window, const ProgramCalculations& program, const HandIn& in,
                const char* origin) {
    const auto choose = [window](const Calculation& c) {
        // A calculation without a chooser, or whose chooser is not a button, is left as it is.
        if (c.chooser.empty()) return;
        if (auto* button = qobject_cast<QAbstractButton*>(Control(window, c.chooser))) {
            button->setChecked(true);
        }
    };
    // No design start-up text stands beside a patient's values: every
    // number field of every calculation starts empty.
    for (const Calculation& c : program.methods) {
        choose(c);
        for (const HandKey& key : c.keys) {
            if (key.kind != KeyKind::Number) continue;
            for (const std::string& control : key.controls) {
                if (auto* field = qobject_cast<QLineEdit*>(Control(window, control)))
                    field->clear();
            }
        }
    }
    // With no calculation handed in, the first one is filled; choosing it after all the others
    // leaves its panel shown.
    const Calculation& calculation = in.calculation ? *in.calculation : program.methods.front();
    choose(calculation);

    for (const auto& [name, value] : in.values) {
        const HandKey* key = calculation.Key(name);
        // A value whose name is not a key of this calculation is skipped without a word.
        if (!key) continue;
        const QString text = Path(value);
        QWidget* filled = nullptr;
        if (key->kind == KeyKind::Option) {
            // Words and controls are paired by position: the button at the index of the matching
            // word is checked, and with no match nothing is checked or marked.
            for (std::size_t i = 0; i < key->words.size(); ++i) {
                if (key->words[i].word != value) continue;
                if (auto* b = qobject_cast<QAbstractButton*>(Control(window, key->controls[i]))) {
                    b->setChecked(true);
                    filled = b;
                }
            }
        } else {
            QWidget* control = Control(window, key->controls.front());
            if (auto* field = qobject_cast<QLineEdit*>(control)) {
                field->setText(text);
            } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                if (list->isEditable()) {
                    list->setEditText(text);
                } else {
                    // findText gives -1 for a text that is none of the items, which leaves the
                    // list with no selection.
                    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
                }
            } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
                // Checked only for the exact text "true"; any other value unchecks it.
                box->setChecked(value == "true");
            }
            filled = control;
        }
        // The mark comes after the text is set, since it lasts only until the text changes.
        if (filled) MarkFilledFromOutside(filled, QString::fromUtf8(origin));
    }
}

void InstallHandBack(QWidget* window, const ProgramCalculations& program, const HandIn& in,
                     const std::string& path, const std::string& version, bool fhir,
                     const std::function<void()>& handedBack) {
    // The hook holds `program` by reference and copies the rest, so `program` must outlive the
    // window; it returns an empty string when the file was written and the reason otherwise.
    SetHandBackHook(window,
                    [window, &program, in, path, version, fhir, handedBack](
                        const ResultSummary& summary, const LatestResult& latest) -> QString {
                        if (!latest.record) return QStringLiteral("没有可交回的结果");
                        const Record& record = *latest.record;
                        // The record's own fields pick its calculation, which need not be the one
                        // handed in.
                        const Calculation* calculation = CalculationOf(program, record);
                        if (!calculation) return QStringLiteral("无法确定结果所属的计算");
                        // HandBackOf reads each control's present text and caution through the two
                        // callbacks, a missing control giving empty text.
                        HandBack back = HandBackOf(
                            *calculation, record, in,
                            [window](std::string_view control) {
                                QWidget* field = Control(window, std::string(control));
                                return field ? TextOf(field) : std::string();
                            },
                            [window](std::string_view control) {
                                QWidget* field = Control(window, std::string(control));
                                return field ? ToStd(CautionOf(field)) : std::string();
                            });
                        back.program = program.program;
                        back.version = version;
                        back.clicked = IsoTime(latest.clicked).toStdString();
                        back.summary = ToStd(summary.PlainText());
                        const QString failure = WriteResultFile(
                            path, fhir ? fhir::ResultBundle(back) : ResultJson(back));
                        // handedBack runs only after a successful write, so the exit status counts
                        // only results actually written.
                        if (failure.isEmpty() && handedBack) handedBack();
                        return failure;
                    });
}

int RunLines(const std::string& name, const std::string& path,
             const std::function<BatchLine(std::string_view, std::size_t)>& each) {
    BatchSource source(path);
    if (auto error = source.Open()) {
        PrintError(name + "：" + error->message + "\n");
        // A batch that cannot be opened returns 2 before any output.
        return 2;
    }
#ifndef Q_OS_WIN
    // A reader that stops reading ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    bool all = true;
    std::size_t number = 0;
    std::string line;
    bool overLong = false;
    std::string out;
    // Writes the pending text and clears it either way; nothing pending counts as written.
    const auto flush = [&out] {
        const bool written = out.empty() || PrintOut(out);
        out.clear();
        return written;
    };
    // Numbers lines from 1 and folds each line's success into `all`.
    const auto finish = [&]() {
        ++number;
        BatchLine done =
            overLong ? each(std::string(kMaxBatchLine + 1, ' '), number) : each(line, number);
        all = all && done.computed;
        out += done.out;
        out += '\n';
        line.clear();
        overLong = false;
        // Output is gathered until it reaches 64 KiB (1 << 16 bytes) and then written; a failed
        // write, such as to a reader that has gone, returns false and stops the run.
        return out.size() < (std::size_t{1} << 16) || flush();
    };
    // Input is read 64 KiB at a time; a line may span reads, so `line` carries its start from one
    // read into the next.
    std::vector<char> buffer(std::size_t{1} << 16);
    while (true) {
        const std::ptrdiff_t got = source.Read(buffer.data(), buffer.size());
        // A read error first writes what was computed so far, then reports and returns 1.
        if (got < 0) {
            flush();
            PrintError(name + "：读取批量输入时出错\n");
            return 1;
        }
        if (got == 0) break;
        std::string_view piece(buffer.data(), std::size_t(got));
        while (!piece.empty()) {
            const std::size_t end = piece.find('\n');
            const std::string_view part = piece.substr(0, end);
            // A line longer than allowed is not kept: only that it was.
            if (!overLong) {
                // At most kMaxBatchLine + 1 bytes are kept, one over the limit: were the limit 10,
                // an 11-byte line is passed as it is and a 12-byte one as 11 spaces, both too
                // long.
                if (line.size() + part.size() > kMaxBatchLine + 1) {
                    overLong = true;
                    line.clear();
                } else {
                    line.append(part);
                }
            }
            // No break in the rest of this read: the line goes on in the next one.
            if (end == std::string_view::npos) break;
            // A failed write ends the run at once, its status from the lines computed so far.
            if (!finish()) return all ? 0 : 1;
            piece.remove_prefix(end + 1);
        }
    }
    // A last line without its line break.
    if (!line.empty() || overLong) {
        if (!finish()) return all ? 0 : 1;
    }
    flush();
    return all ? 0 : 1;
}

int RunBatch(const ProgramCalculations& program, const std::string& path, const Computation& at) {
    return RunLines(program.program, path, [&](std::string_view line, std::size_t number) {
        // Every line is computed with the same Computation, so all lines of a batch carry one
        // time.
        return ComputeBatchLine(program, line, number, at);
    });
}

int RunProgram(int argc, char** argv, const char* name, const char* version,
               const std::vector<Calculation>& methods,
               const std::function<QWidget*()>& makeWindow) {
    const ProgramCalculations program{name, methods};
    // The prefix for every message printed, the program's name and a colon.
    const std::string said = std::string(name) + "：";
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    // A launch by link is "--" and the link, nothing else: no option.
    const std::optional<std::string> link = LinkOfArguments(args);
    auto parsed =
        link ? std::variant<Invocation, UsageError>(Invocation{}) : ParseCommandLine(args);
    if (auto* error = std::get_if<UsageError>(&parsed)) {
        PrintError(said + error->message + "\n（" + name + " --help 列出可用的选项和键）\n");
        return 2;
    }
    const Invocation& inv = std::get<Invocation>(parsed);
    // Help and version answer before the result path is checked or anything is read.
    if (inv.help) {
        PrintOut(HelpText(program));
        return 0;
    }
    if (inv.version) {
        PrintOut(std::string(name) + " " + version + "\n");
        return 0;
    }
    if (inv.result) {
        // Checked before anything is read or shown, so a bad result path exits with 2 and no
        // window opens.
        if (auto fault = ResultPathFault(*inv.result, inv.input)) {
            PrintError(said + fault->message + "\n");
            return 2;
        }
    }

    // Everything handed in is read before anything is shown: a refused
    // source refuses the whole hand-in.
    HandIn in;
    // The first calculation until the hand-in says otherwise.
    in.calculation = &program.methods.front();
    std::optional<UsageError> refused;
    // A request alone also counts as handing in, so the window is filled even when no values come.
    const bool handsIn = link || inv.HandsIn() || inv.request;
    if (link) {
        auto handed = ReadLink(*link, program);
        if (auto* error = std::get_if<UsageError>(&handed)) {
            refused = UsageError{"网页链接中的数值未填入：" + error->message};
        } else {
            in = std::get<HandIn>(std::move(handed));
        }
    } else if (handsIn) {
        std::optional<std::string> text;
        if (inv.input) {
            auto read = ReadInputFile(*inv.input);
            if (auto* error = std::get_if<UsageError>(&read)) {
                // A refusal is kept, not returned: a compute ends with it, while a window still
                // opens and shows it.
                refused = *error;
            } else {
                text = std::get<std::string>(std::move(read));
            }
        }
        if (!refused) {
            auto handed = ReadHandIn(inv, program, text);
            if (auto* error = std::get_if<UsageError>(&handed)) {
                refused = *error;
            } else {
                in = std::get<HandIn>(std::move(handed));
            }
        }
    }

    // RunBatch takes neither the hand-in nor any refusal; each batch line carries its own values.
    if (inv.batch) {
        const QDateTime now = QDateTime::currentDateTime();
        // The same moment twice: to the minute as readable text, and in ISO form with its offset.
        Computation at{name, version,
                       now.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString(),
                       IsoTime(now).toStdString()};
        at.fhir = inv.resultFormat == "fhir";
        return RunBatch(program, *inv.batch, at);
    }
    if (inv.compute) {
        if (refused) {
            PrintError(said + refused->message + "\n");
            return 2;
        }
        const QDateTime now = QDateTime::currentDateTime();
        Computation at{name, version,
                       now.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString(),
                       IsoTime(now).toStdString()};
        at.fhir = inv.resultFormat == "fhir";
        const Computed computed = Compute(in, at);
        // A reminder means the values could not be computed: it is printed to standard output, no
        // result file is written, and the run exits with 1.
        if (computed.reminder) {
            PrintOut(inv.resultFormat == "text" ? *computed.reminder + "\n"
                                                : ReminderJson(at, in, *computed.reminder));
            return 1;
        }
        if (inv.result) {
            // The result file gets computed.json even when the printed form is text.
            const QString failure = WriteResultFile(*inv.result, computed.json);
            if (!failure.isEmpty()) {
                PrintError(said + "结果未能写入“" + *inv.result + "”：" + failure.toStdString() +
                           "\n");
                return 1;
            }
        }
        PrintOut(inv.resultFormat == "text" ? computed.summary + "\n" : computed.json);
        return 0;
    }

    // Qt reads its own options anywhere in its arguments: it gets the
    // program's name alone.
    int qtArgc = 1;
    // Only argv[0], with the array ending in a null pointer as argv does.
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    app.setApplicationVersion(QString::fromUtf8(version));
    SetUpProgram(app);
    // Declared after `app`, so the window is destroyed before the application.
    std::unique_ptr<QWidget> window(makeWindow());

    // A refused hand-in fills nothing: the window opens empty, no design
    // start-up text standing where the patient's values were meant to be.
    if (handsIn) {
        FillWindow(window.get(), program, in, link ? kFilledFromLink : kFilledFromRecord);
        if (in.patient) {
            AddPatientStrip(window.get(), Path(*in.patient),
                            link ? kCheckLinkValues : kCheckHandedValues);
            SetSummaryPatient(window.get(), Path(*in.patient));
        }
    }
    // Set by the hand-back hook and read once the event loop ends.
    bool handedBack = false;
    if (inv.result) {
        InstallHandBack(window.get(), program, in, *inv.result, version, inv.resultFormat == "fhir",
                        [&handedBack] { handedBack = true; });
    }

    CentreOnScreen(window.get());
    window->show();
    if (refused) {
        PrintError(said + refused->message + "\n");
        const QString message = Path(refused->message);
        // Posted to the event loop so the reminder opens after the window is on screen, over it.
        QTimer::singleShot(0, window.get(), [message] { Remind(message); });
    } else if (inv.calculate) {
        // The button name is copied into the lambda; once the loop runs, the button is clicked as
        // if by the clinician, and nothing happens when the window has no such button.
        const std::string button = in.calculation->button;
        QWidget* w = window.get();
        QTimer::singleShot(0, w, [w, button] {
            if (auto* b = qobject_cast<QAbstractButton*>(Control(w, button))) b->click();
        });
    }
    const int status = app.exec();
    // With a result path: 0 once a result was written, 2 for a refused hand-in, 3 when the window
    // closed without one; the loop's own status is dropped.
    if (inv.result) return handedBack ? 0 : refused ? 2 : 3;
    // A refused link was shown to the clinician: the browser's opener is
    // told the link was handled, and does not offer it to a browser again.
    if (refused && !link) return 2;
    return status;
}

}  // namespace calc
