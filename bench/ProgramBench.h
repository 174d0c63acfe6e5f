#pragma once

// The benchmarks of zolva_program_bench run inside the program itself: its
// start-up on a copy of the demo installation with the full-scale
// catalogue, its main window shown offscreen. This is that window.

class CMainFrame;

CMainFrame &ProgramFrame();
