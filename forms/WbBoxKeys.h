#pragma once

// Keyboard behaviour of the weight-and-balance windows' input boxes: the whole text is
// selected when a box gets the focus, Enter never types but runs the box's Enter action,
// Up and Down move between rows, and each box keeps only its own characters when typed
// (pasted text is not filtered).

#include <QObject>
#include <functional>
#include <unordered_map>

class QLineEdit;

namespace rv5 {

struct BoxKeyRule {
    std::function<void()> enter;
    std::function<void()> up;
    std::function<void()> down;
    std::function<bool(char16_t)> keeps;  // none: every character is kept
};

class WbBoxKeys : public QObject {
    Q_OBJECT

  public:
    explicit WbBoxKeys(QObject* parent) : QObject(parent) {}

    void Add(QLineEdit* box, BoxKeyRule rule);

    // Moves the focus to a box that can take it; a hidden, disabled or missing box is ignored.
    static void FocusIfAble(QWidget* target);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unordered_map<QObject*, BoxKeyRule> rules_;
};

}  // namespace rv5
