// cjk_probe TEXT...: draws each Chinese TEXT in the face every program
// starts with (SetUpProgram) on the system's own window platform, and fails
// unless every character is drawn from a face that has it: none is the
// empty box of a missing glyph, and the drawing differs from a blank one
// and from one of boxes only. Prints the faces used. For the Windows build
// under wine, where the faces are the machine's fonts behind the registry's
// replacements.
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QtMath>
#include <cstdio>

#include "program.h"

namespace {

QImage Blank(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage Draw(const QList<QGlyphRun>& runs, const QSize& size) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (const QGlyphRun& run : runs) painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

bool Probe(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QStringList faces;
    bool boxes = false;
    QList<QGlyphRun> boxRuns;
    for (const QGlyphRun& run : runs) {
        faces << run.rawFont().familyName();
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) boxes = true;  // glyph 0 is the missing glyph's box
        }
        QGlyphRun box = run;
        box.setGlyphIndexes(QList<quint32>(run.glyphIndexes().size(), 0));
        boxRuns << box;
    }
    const QSize size(qCeil(line.naturalTextWidth()) + 4, qCeil(line.height()) + 4);
    const QImage drawn = Draw(runs, size);
    const bool ok =
        !runs.isEmpty() && !boxes && drawn != Blank(size) && drawn != Draw(boxRuns, size);
    std::printf("%s: \"%s\" in %s (asked for %s, given %s)\n", ok ? "drawn" : "NOT DRAWN",
                text.toUtf8().constData(), faces.join(QStringLiteral(", ")).toUtf8().constData(),
                font.family().toUtf8().constData(), QFontInfo(font).family().toUtf8().constData());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    calc::SetUpProgram(app);
    const QStringList texts = app.arguments().mid(1);
    bool ok = !texts.isEmpty();
    for (const QString& text : texts) ok = Probe(text, QApplication::font()) && ok;
    return ok ? 0 : 1;
}
