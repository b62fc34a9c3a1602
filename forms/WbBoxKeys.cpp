/*
 * One event filter serves the boxes registered through Add. It looks the watched object up in a
 * rule table, then runs that box's key action or judges the typed characters against its rule.
 * Returning true swallows a key; returning false leaves it to the line edit.
 */
#include "forms/WbBoxKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace rv5 {

// Qt keeps a given filter installed only once per object, so adding a box again just replaces its
// rule.
void WbBoxKeys::Add(QLineEdit* box, BoxKeyRule rule) {
    rules_[box] = std::move(rule);
    box->installEventFilter(this);
}

void WbBoxKeys::FocusIfAble(QWidget* target) {
    // Visibility is asked relative to the window, so a box can take the focus before its window is
    // shown.
    if (target == nullptr || !target->isVisibleTo(target->window()) || !target->isEnabled()) return;
    target->setFocus(Qt::OtherFocusReason);
}

bool WbBoxKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto found = rules_.find(watched);
    if (found == rules_.end()) return QObject::eventFilter(watched, event);
    auto* box = static_cast<QLineEdit*>(watched);
    const BoxKeyRule& rule = found->second;
    if (event->type() == QEvent::FocusIn) {
        // After the click that brought the focus has placed the cursor.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (rule.enter) rule.enter();
            return true;
        case Qt::Key_Up:
            if (rule.up) rule.up();
            return true;
        case Qt::Key_Down:
            if (rule.down) rule.down();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;  // the focus chain's, not a typed character
        case Qt::Key_Backspace:
            // Backspace is put to the rule as '\b': a rule that refuses it blocks erasing, while a
            // box without one erases freely.
            return rule.keeps && !rule.keeps(u'\b');
        default:
            break;
    }
    const QString text = key->text();
    if (text.isEmpty() || !rule.keeps) return false;
    // Shortcuts (copy, paste, select all) carry control characters and stay the box's own.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    for (const QChar c : text) {
        // One refused character drops the whole key event.
        if (!rule.keeps(c.unicode())) return true;
    }
    return false;
}

}  // namespace rv5
