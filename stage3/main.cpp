/*
 * Passes stagethreemain to the shared runner, whose result becomes the exit code.
 */
#include "stage3/driver.h"

int main() { return stargen::runprogram(stargen::stage3::stagethreemain); }
