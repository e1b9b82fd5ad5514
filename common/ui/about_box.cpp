// Placeholder until the about window is built.
#include "about_box.h"

#include <QDesktopServices>

namespace calc {
namespace {
UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}
}  // namespace

QString AboutTitleLine(const AboutInfo& info) {
    return info.title + info.beforeVersion + QString::number(info.major) + '.' +
           QString::number(info.minor) + '.' + QString::number(info.revision);
}
void ShowAbout(const AboutInfo&) {}
QWidget* OpenAboutBox() { return nullptr; }
void CloseAbout() {}
void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

}  // namespace calc
