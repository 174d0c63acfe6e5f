// Linked with one layer's library whole and the layers below it only: a
// symbol that library uses from a higher layer is left undefined, and the
// link fails.
int main()
{
    return 0;
}
