/*
 * Starts the fifth stage by handing its main function to runprogram.
 */
#include "stage5/driver.h"

int main() { return stargen::runprogram(stargen::stage5::stagefivemain); }
