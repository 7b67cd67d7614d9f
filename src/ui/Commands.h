#pragma once

class Form1;

// The commands and inputs of the main window: plain procedures over its scene state. The
// widgets only wire their events to them.

// RESET (Command1): sets the time step and resets the scene.
void Command1Click(Form1& f);
// Enables ADJUST and the velocity diagram, withdraws the solutions, clears the trail, puts
// the arrow home, redraws and writes the read-outs.
void ResetScene(Form1& f);
// ADJUST (Command4): aims the arrow from the two inputs, redraws (with the construction when
// it was chosen) and offers SHOOT.
void Command4Click(Form1& f);
// SHOOT (Command2): flies the arrow from its home position; afterwards only RESET leads on.
void Command2Click(Form1& f);
// QUIT (Command3): ends the program at once, from any depth of nested handlers.
[[noreturn]] void Command3Click();
// An edit of either input: the value must be confirmed with ADJUST before the next shot.
void Text1Change(Form1& f);
// Hides the message line and disables SHOOT and the four solution items.
void LockSolutions(Form1& f);

// The one full redraw of the scene on the canvas.
void RedrawScene(Form1& f);
// Hides Label7(0) .. Label7(7).
void HideLabel7(Form1& f);
