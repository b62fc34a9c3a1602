/*
 * Keeps a control's back and fore colours as dynamic properties and mirrors them into its palette.
 * The setters write both places together, while the getters read the property alone, so a palette
 * changed elsewhere does not alter what they return.
 */
#include "forms/ControlColours.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "engine/PanelColors.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

constexpr const char* kBackColor = "BackColor";
constexpr const char* kForeColor = "ForeColor";

// QAbstractScrollArea takes in other scrolling views besides text edits; they too are coloured
// through Base and not Window.
bool TakesText(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(control) != nullptr;
}

}  // namespace

void SetBackColor(QWidget* control, long bgr) {
    control->setProperty(kBackColor, QVariant::fromValue<qlonglong>(bgr));
    // The palette is copied, changed and set back whole, so roles not named here keep their
    // colours.
    QPalette colours = control->palette();
    colours.setColor(TakesText(control) ? QPalette::Base : QPalette::Window, ColorFromBgr(bgr));
    // Option buttons and check boxes fill their ground from their own role (Button).
    if (!TakesText(control)) colours.setColor(control->backgroundRole(), ColorFromBgr(bgr));
    control->setPalette(colours);
    // Without auto fill a plain child widget lets its parent's ground show through, and the Window
    // colour would go unseen.
    if (!TakesText(control)) control->setAutoFillBackground(true);
}

void SetForeColor(QWidget* control, long bgr) {
    control->setProperty(kForeColor, QVariant::fromValue<qlonglong>(bgr));
    QPalette colours = control->palette();
    colours.setColor(TakesText(control) ? QPalette::Text : QPalette::WindowText, ColorFromBgr(bgr));
    if (!TakesText(control)) colours.setColor(control->foregroundRole(), ColorFromBgr(bgr));
    control->setPalette(colours);
}

// A control never coloured shows the white ground and black text of the design.
long BackColor(const QWidget* control) {
    const QVariant value = control->property(kBackColor);
    return value.isValid() ? static_cast<long>(value.toLongLong()) : kColorWhite;
}

long ForeColor(const QWidget* control) {
    const QVariant value = control->property(kForeColor);
    return value.isValid() ? static_cast<long>(value.toLongLong()) : kColorBlack;
}

}  // namespace rv5
