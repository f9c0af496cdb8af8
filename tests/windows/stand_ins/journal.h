// A stand-in writes what happens to it, a line at a time, into "<its own file name>.log".
#pragma once

#include <fstream>
#include <string>

#include <windows.h>

inline void record(const std::string& line)
{
    char program[MAX_PATH];
    GetModuleFileName(nullptr, program, sizeof program);
    std::ofstream(program + std::string(".log"), std::ios::app | std::ios::binary) << line + "\n";
}

inline void record_start()
{
    char directory[MAX_PATH];
    GetCurrentDirectory(sizeof directory, directory);
    STARTUPINFO startup;
    GetStartupInfo(&startup);
    const bool told_how = startup.dwFlags & STARTF_USESHOWWINDOW;
    record(std::string(GetCommandLine()) + "\nin " + directory + "\nshown " +
           (told_how ? std::to_string(startup.wShowWindow) : "by default"));
}
