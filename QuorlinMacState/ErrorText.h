#pragma once

#include <QString>

#include <exception>

// The sentence a screen shows for a failure raised anywhere below the model.
namespace ErrorText {
QString describe(std::exception_ptr error);
QString describeCurrent(); // inside a catch block
}
