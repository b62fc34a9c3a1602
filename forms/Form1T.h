#pragma once

#include "forms/PerformanceForm.h"

namespace rv5 {

// The takeoff form: its "Go" runs the takeoff run of the panel.
class Form1T final : public PerformanceForm {
    Q_OBJECT

  public:
    Form1T(ProgramState& state, FormHost* host);
    void CommandGoClick(int panel) override;
};

}  // namespace rv5
