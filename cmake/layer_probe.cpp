// The program the layering check asks CMake to link against each library
// alone, so that the file API shows what the library links. Never built.
int main() { return 0; }
