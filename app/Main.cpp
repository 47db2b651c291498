// The program's one application object, on the machine's own drives.
#include "PailwickApp.h"

CPailwickApp theApp;
