INSERT INTO GLOSSARIO (DESCRIZIONE, PREZZO, CODICE) VALUES
  ('Basamento in acciaio zincato', 250, 'BAS01'),
  ('Imballo in gabbia di legno', 180, 'IMB02'),
  ('Tetto di protezione per installazione esterna', 320, 'TET01'),
  ('Trasporto franco cantiere', 0, 'TRA01'),
  ('Verniciatura RAL a richiesta', 410, 'VER01');
