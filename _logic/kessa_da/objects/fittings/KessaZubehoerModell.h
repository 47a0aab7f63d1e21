#pragma once
// The model number under which the property objects order their accessories: the program property
// FN_KESSA_ZUBEH_MODNR_S of the object's program (manufacturer 10499 and program 10500, both read globally), or the
// object's own feature of that name where it carries one.

#include <string>

#include "qx/core/CPO_QX.h"

std::string KessaProgramAccessoryModel(const CPO_QX& object);
// The object's feature, else the program property.
std::string KessaAccessoryModel(const CPO_QX& object);

// Outside program "31BX", whether a cabinet property object orders under the program's accessory model or under no
// model at all.
enum class KessaOtherProgramModel { kNone, kProgramAccessory };

// The model prefix of a cabinet property object's accessory: under program "31BX" the model the query
// "-q-zubehoermodnr" gives for the object's carcass colour, followed by "." even when the query finds nothing;
// elsewhere the program's accessory model followed by ".", or "" where the object orders under no model.
std::string KessaAccessoryPrefix(const CPO_QX& object, KessaOtherProgramModel other);
