/*
 * Declares an empty struct named Low and includes nothing.
 */
#pragma once

struct Low {};
