/*
 * Declares XPOption, a QWidget whose only own member is the constructor with an optional parent.
 */
#pragma once
#include <QWidget>
class XPOption : public QWidget {
    Q_OBJECT
public:
    explicit XPOption(QWidget* parent = nullptr);
};
