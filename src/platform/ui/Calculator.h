#pragma once
#include <functional>

class QWidget;

namespace ui {

// Starts the workstation's calculator program beside the program, without waiting for it; tells
// the clerk when no calculator is installed.
void startCalculator(QWidget *parent = nullptr);

// Tests replace the start with their own; an empty function restores the program's.
void setCalculatorStarter(std::function<void()> starter);

} // namespace ui
