#pragma once

// What a program gives the layer. The layer's start-up makes the application, then calls
// the program's entry with the four usual arguments (module instance, previous instance,
// command line, show state), and returns what the entry returns.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using LPSTR = char*;
// The platform's calling convention for its entry.
#ifdef _WIN32
#define WINAPI __stdcall
#else
#define WINAPI
#endif

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                              int nCmdShow);

// The desktop entry that the running program belongs to, without ".desktop".
extern const char desktopFileName[];
