/*
 * Defines XPOption's constructor, which only hands the parent to QWidget.
 */
#include "xpoption.h"
XPOption::XPOption(QWidget* parent) : QWidget(parent) {}
