// Resource identifiers, shared by the resource script and the code.
#pragma once

// Dialog templates
#define IDD_BODY 102

// Icons
#define IDI_PROGRAM 128
