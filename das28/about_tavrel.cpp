#include "about_tavrel.h"

namespace das28 {

calc::AboutInfo AboutTavrel() {
    calc::AboutInfo info;
    info.title = QStringLiteral("关于Tavrel软件");
    info.beforeVersion = QStringLiteral("   版本 ");
    info.variant = calc::AboutVariant::LinkedWide;
    info.clientTwips = QSize(4995, 1545);
    info.email = QString::fromUtf8(calc::kMakerSecondEmail);
    info.icon = QStringLiteral(":/common/about_toolbox.png");
    info.version = QStringLiteral(PROGRAM_VERSION);
    return info;
}

}  // namespace das28
