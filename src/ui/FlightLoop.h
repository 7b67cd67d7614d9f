#pragma once

class Form1;

// Runs one shot to its end from the arrow and launch velocity in the state: step, full
// redraw, trail dots, until the arrow hits (then the archer celebrates), falls below the
// ground line or leaves the field. Pumps events once per step, so other handlers run nested
// and act on the same state (a dragged target is the one the hit test sees; RESET sends the
// arrow home and the flight goes on from there). With PacedFlight each step is shown for the
// physical time it stands for, counted from the start of the step before.
void Fly(Form1& f);
