/*
 * Passes stage one to runprogram, whose result becomes the exit status.
 */
#include "stage1/driver.h"

int main() { return stargen::runprogram(stargen::stage1::stageonemain); }
