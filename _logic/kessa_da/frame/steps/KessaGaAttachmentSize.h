#pragma once
// The size check of a base-and-attachment row: an attachment element of plain form must have the depth and height
// of a plain-form neighbour on its left.

#include <string>

#include "qx/core/CPO_QX.h"

// Red box "10" on an attachment element (role "A", global read) of plain form (formType "") whose plain-form left
// neighbour differs from it in depth or height by more than the host's medium epsilon. No left neighbour, a base
// element or a corner form is not checked.
void GaCheckAttachmentSize(CPO_QX* element, const std::string& formType, const CPO_QX* left);
