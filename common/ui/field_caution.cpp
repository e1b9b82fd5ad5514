#include "field_caution.h"

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "control_text.h"

namespace calc {
namespace {

const char* const kCautioned = "calcCaution";
const char* const kCautionText = "calcCautionText";

// The caution of one field, kept in step with its text, its enabled state
// and what its range follows. The field's own palette (a designed colour,
// a colour its window sets) is taken as it changes and kept under the
// caution's background.
class FieldCaution : public QObject {
  public:
    explicit FieldCaution(QWidget* field)
        : QObject(field), field_(field), start_(FieldText(field)), own_(field->palette()) {
        setObjectName(QStringLiteral("calcFieldCaution"));
        field->installEventFilter(this);
        Follow(field);
    }

    static FieldCaution* Of(QWidget* field, bool make) {
        auto* found = field->findChild<FieldCaution*>(QStringLiteral("calcFieldCaution"),
                                                      Qt::FindDirectChildrenOnly);
        if (!found && make) found = new FieldCaution(field);
        return found;
    }

    void SetRange(CurrentRange range, const QList<QWidget*>& follows) {
        range_ = std::move(range);
        for (QWidget* w : follows) Follow(w);
        Update();
    }

    void SetRead() {
        if (read_) return;
        read_ = true;
        Update();
    }

    void SetOrigin(const QString& origin) {
        origin_ = origin;
        originText_ = FieldText(field_);
        Update();
    }

    void Note(const QString& caution) {
        note_ = caution;
        noted_ = FieldText(field_);
        Update();
    }

    void Update() {
        const QString text = FieldText(field_);
        if (!note_.isEmpty() && text != noted_) note_.clear();
        if (!origin_.isEmpty() && text != originText_) origin_.clear();
        QString tip = note_;
        // The form's own start-up text is a placeholder, not a measurement,
        // until a click has read it.
        if (tip.isEmpty() && range_ && field_->isEnabled() && (read_ || text != start_)) {
            if (const PlausibleRange* range = range_()) {
                if (auto caution = CautionText(*range, ToStd(text))) tip = FromStd(*caution);
            }
        }
        field_->setProperty(kCautionText, tip);
        // Where the value came from heads what the field says.
        QString says = origin_;
        if (!tip.isEmpty()) says += (says.isEmpty() ? QString() : QStringLiteral("\n")) + tip;
        if (field_->toolTip() != says) field_->setToolTip(says);
        if (field_->accessibleDescription() != says) field_->setAccessibleDescription(says);
        if (shown_ != !tip.isEmpty()) {
            shown_ = !tip.isEmpty();
            field_->setProperty(kCautioned, shown_);
            Paint();
        }
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            Update();
        } else if (event->type() == QEvent::PaletteChange && !painting_) {
            own_ = field_->palette();
            if (shown_) Paint();
        }
        return false;
    }

  private:
    void Follow(QWidget* w) {
        FollowChanges(w, this, [this] { Update(); });
    }

    void Paint() {
        QPalette p = own_;
        if (shown_) {
            const QColor amber = QColor::fromRgb(kCautionRgb);
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(group, QPalette::Base, amber);
            }
        }
        painting_ = true;
        field_->setPalette(p);
        painting_ = false;
    }

    QWidget* field_;
    CurrentRange range_;
    QString start_;
    QPalette own_;
    QString note_;
    QString noted_;  // the text the click read
    QString origin_;
    QString originText_;  // the text as it was filled from outside
    bool read_ = false;
    bool shown_ = false;
    bool painting_ = false;
};

}  // namespace

void CautionByRange(QWidget* field, CurrentRange range, const QList<QWidget*>& follows) {
    FieldCaution::Of(field, true)->SetRange(std::move(range), follows);
}

void MarkRead(QWidget* field) {
    if (FieldCaution* caution = FieldCaution::Of(field, false)) caution->SetRead();
}

void NoteReading(QWidget* field, const QString& caution) {
    FieldCaution::Of(field, true)->Note(caution);
}

void MarkFilledFromOutside(QWidget* field, const QString& origin) {
    FieldCaution::Of(field, true)->SetOrigin(origin);
}

QString CautionOf(const QWidget* field) {
    return field->property(kCautioned).toBool() ? field->property(kCautionText).toString()
                                                : QString();
}

}  // namespace calc
