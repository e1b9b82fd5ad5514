/*
 * Fills the plain about box: its title, the words before the version, a client size in twips, an
 * icon resource and the built-in version.
 */
#include "about_lunfar.h"

namespace stone {

calc::AboutInfo AboutLunfar() {
    calc::AboutInfo info;
    info.title = QStringLiteral("STONE score（Dorvanek）");
    info.beforeVersion = QStringLiteral("   版本 ");
    info.variant = calc::AboutVariant::Plain;
    info.clientTwips = QSize(6795, 1650);
    info.icon = QStringLiteral(":/common/about_folder.png");
    info.version = QStringLiteral(PROGRAM_VERSION);
    return info;
}

}  // namespace stone
