#pragma once

#include <windows.h>

// The program's entry, the platform's own: the runtime calls it with the four usual
// arguments (module instance, previous instance, command line, show state).
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
