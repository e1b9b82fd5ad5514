// A program started by a record system: its command line read before Qt
// sees any of it, the window opened with the handed values and the patient,
// the result handed back when the clinician takes it, or the calculation
// run without a window.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hand_off.h"

class QWidget;

namespace calc {

// The arguments after the program's name, as UTF-8 (on Windows from the
// wide command line, whatever the code page).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Writes UTF-8 text to standard output or standard error: a pipe, a file,
// or the console (on Windows, the parent's, attached for it).
// Whether it was all written (not when the reader has gone).
bool PrintOut(std::string_view text);
void PrintError(std::string_view text);

// The text of --input's file, or why it cannot be read: missing, not a
// regular file (a FIFO, a device), unreadable, or over 1 MiB.
std::variant<std::string, UsageError> ReadInputFile(const std::string& path);

// Why a result path is refused before any window: a folder, a symbolic
// link, a device, or the input file itself; none for a path it may write.
std::optional<UsageError> ResultPathFault(const std::string& path,
                                          const std::optional<std::string>& inputPath);

// Writes the file whole or not at all (a temporary file beside it,
// renamed), readable by its owner only; why not, when it could not.
QString WriteResultFile(const std::string& path, const std::string& text);

// The strip under the design's controls that names the patient; the window
// grows by its height. Plain text, wrapped, never cut short.
inline constexpr const char* kPatientStripName = "PatientStrip";
// `check`: the words below the patient (a link's say where its values came from).
void AddPatientStrip(QWidget* window, const QString& patient,
                     const char* check = kCheckHandedValues);

// Fills the window as the record system handed it in: every number field
// of every calculation emptied, the calculation's panel shown, the values
// in their fields as if typed, each marked as filled from `origin`.
void FillWindow(QWidget* window, const ProgramCalculations& program, const HandIn& in,
                const char* origin = kFilledFromRecord);

// Each result the clinician takes is also written to `path` as JSON;
// `handedBack` is called after each one written. `program` must outlive
// the window.
void InstallHandBack(QWidget* window, const ProgramCalculations& program, const HandIn& in,
                     const std::string& path, const std::string& version, bool fhir = false,
                     const std::function<void()>& handedBack = {});

// --compute --batch: each line of the file (or of standard input for "-")
// computed, one line out per line in; 0 when every line computed, 1 when
// any did not, 2 when the batch cannot be read at all.
int RunBatch(const ProgramCalculations& program, const std::string& path, const Computation& at);

// The reading and writing of a batch, with `each` making the line out of
// each line in (the batch benchmark's floor runs it with a parse alone).
int RunLines(const std::string& name, const std::string& path,
             const std::function<BatchLine(std::string_view, std::size_t)>& each);

// The whole of main(): `makeWindow` makes the program's main window.
// Started with "--" and a link alone, the program is opened by the link.
int RunProgram(int argc, char** argv, const char* name, const char* version,
               const std::vector<Calculation>& methods,
               const std::function<QWidget*()>& makeWindow);

#if defined(PROGRAM_NAME) && defined(PROGRAM_VERSION)
template <typename Window>
int RunProgram(int argc, char** argv, const std::vector<Calculation>& methods) {
    return RunProgram(argc, argv, PROGRAM_NAME, PROGRAM_VERSION, methods,
                      [] { return new Window; });
}
#endif

}  // namespace calc
