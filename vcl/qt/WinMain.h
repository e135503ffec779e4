#pragma once

// The program's entry, which the layer's own main calls once QApplication exists, with the
// four usual arguments: module instance, previous instance, command line, show state.
using HINSTANCE = void*;
using LPSTR = char*;
constexpr int SW_SHOWDEFAULT = 10;
// The calling convention of the platform's entry, which this one has not.
#define WINAPI

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
