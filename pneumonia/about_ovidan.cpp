/*
 * Builds the about-box description of Ovidan: title, the version text and build version, the
 * linked variant, client size in twips, the maker's email and icon, returned by value.
 */
#include "about_ovidan.h"

namespace pneumonia {

calc::AboutInfo AboutOvidan() {
    calc::AboutInfo info;
    info.title = QStringLiteral("关于Ovidan软件");
    info.beforeVersion = QStringLiteral("   版本 ");
    info.variant = calc::AboutVariant::Linked;
    info.clientTwips = QSize(4305, 1545);
    info.email = QString::fromUtf8(calc::kMakerFirstEmail);
    info.icon = QStringLiteral(":/common/about_folder.png");
    info.version = QStringLiteral(PROGRAM_VERSION);
    return info;
}

}  // namespace pneumonia
