#pragma once

// BackColor and ForeColor of a control as the forms keep them: blue-green-red longs (or
// system colour references), stored on the widget so that they read back exactly as set,
// and shown through the one colour conversion of WindowUnits. Boxes that take text (line
// edits, output boxes) colour their edit field; every other control its own ground.

class QWidget;

namespace rv5 {

void SetBackColor(QWidget* control, long bgr);
void SetForeColor(QWidget* control, long bgr);
long BackColor(const QWidget* control);
long ForeColor(const QWidget* control);

}  // namespace rv5
