#pragma once

// Assigns an observed field of the model and emits its change signal, only when the value changes.
template<typename Object, typename T, typename Signal>
void assignObserved(Object &object, T &field, const T &value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit(object.*signal)();
}
