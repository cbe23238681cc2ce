#pragma once

class FormBase;

/// The roads between the main windows: each creates the next window fresh, loads it and
/// shows it. The window that takes a road unloads itself afterwards.
namespace Roads {

enum class Kind { Ordinary, Construction };

FormBase* ShowStartForm();
FormBase* ShowHeaderForm(Kind kind);
/// Answers nullptr when the rows of the declaration cannot be read; the caller stays.
FormBase* ShowRowsForm(Kind kind);

} // namespace Roads
