#pragma once

#include "forms/PerformanceForm.h"

namespace rv5 {

// The landing form: its "Go" runs the landing run of the panel.
class Form1L final : public PerformanceForm {
    Q_OBJECT

  public:
    Form1L(ProgramState& state, FormHost* host);
    void CommandGoClick(int panel) override;
};

}  // namespace rv5
