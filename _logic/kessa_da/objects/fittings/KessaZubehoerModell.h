#pragma once
// The model number under which the property objects order their accessories: the program property
// FN_KESSA_ZUBEH_MODNR_S of the object's program (manufacturer 10499 and program 10500, both read globally), or the
// object's own feature of that name where it carries one.

#include <string>

#include "qx/core/CPO_QX.h"

std::string KessaProgramAccessoryModel(const CPO_QX& object);
// The object's feature, else the program property.
std::string KessaAccessoryModel(const CPO_QX& object);
