// A translation unit for the stand-in libraries of the guard test.
