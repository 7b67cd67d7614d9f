#pragma once

class Form1;

// The mouse on the canvas, in scene units. Pressed near the target it picks the target up,
// which then follows the pointer and is dropped where the button is released; pressed
// anywhere else it shows the pointer's coordinates for as long as the button is held.
void Picture1MouseDown(Form1& f, float x, float y);
void Picture1MouseMove(Form1& f, float x, float y);
void Picture1MouseUp(Form1& f, float x, float y);
