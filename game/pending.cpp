// Do-nothing bodies for the functions that are called but have yet to be written. This file only shrinks.
// clang-format off

