#include <QApplication>

#include "frmmain.h"
#include "program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    calc::SetUpProgram(app);
    das28::FrmMain window;
    calc::CentreOnScreen(&window);
    window.show();
    return app.exec();
}
