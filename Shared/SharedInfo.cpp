// Anchor of the visual-system library; its components live in their own files.
namespace Shared { int anchor = 0; }
