<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>DefaultSettings</name>
    <message>
        <source>pH-Wert</source>
        <translation>pH value</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Karbonathärte</source>
        <translation>Carbonate hardness</translation>
    </message>
    <message>
        <source>Gesamthärte</source>
        <translation>General hardness</translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation>Oxygen</translation>
    </message>
    <message>
        <source>Eisen</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Nitrit</source>
        <translation>Nitrite</translation>
    </message>
    <message>
        <source>Nitrat</source>
        <translation>Nitrate</translation>
    </message>
    <message>
        <source>Phosphat</source>
        <translation>Phosphate</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>Ammonium</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Kohlendioxid</source>
        <translation>Carbon dioxide</translation>
    </message>
    <message>
        <source>Calc CO2</source>
        <translation>Calc. CO2</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>WW</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Filterreinigung</source>
        <translation>Filter cleaning</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Pumpenreinigung</source>
        <translation>Pump cleaning</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Wartung eines Verbrauchers</source>
        <translation>Appliance maintenance</translation>
    </message>
    <message>
        <source>WV</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Neue Fische</source>
        <translation>New fish</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>Neue Pflanzen</source>
        <translation>New plants</translation>
    </message>
    <message>
        <source>NP</source>
        <translation>NP</translation>
    </message>
    <message>
        <source>Neue Wirbellose</source>
        <translation>New invertebrates</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NI</translation>
    </message>
    <message>
        <source>Nachzucht</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>NZ</source>
        <translation>BR</translation>
    </message>
    <message>
        <source>Erkrankung</source>
        <translation>Disease</translation>
    </message>
    <message>
        <source>EK</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Düngung</source>
        <translation>Fertilising</translation>
    </message>
    <message>
        <source>DÜ</source>
        <translation>FE</translation>
    </message>
    <message>
        <source>Pflanzenpflege</source>
        <translation>Plant care</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Verkauf</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Tausch</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>EX</translation>
    </message>
    <message>
        <source>Umsetzen in ein anderes Aquarium</source>
        <translation>Moved to another aquarium</translation>
    </message>
    <message>
        <source>UA</source>
        <translation>MV</translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation>Given away</translation>
    </message>
    <message>
        <source>VS</source>
        <translation>GA</translation>
    </message>
    <message>
        <source>Entnahme aus sonstigem Grund</source>
        <translation>Removed for another reason</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>RM</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Kauf und Verkauf von Fischen</source>
        <translation>Buying and selling fish</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Kauf und Verkauf von Pflanzen</source>
        <translation>Buying and selling plants</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrates</translation>
    </message>
    <message>
        <source>Kauf und Verkauf von Wirbellosen</source>
        <translation>Buying and selling invertebrates</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Buchungen ohne bekanntes Konto</source>
        <translation>Entries without a known account</translation>
    </message>
    <message>
        <source>Aquarium und Unterschrank</source>
        <translation>Aquarium and cabinet</translation>
    </message>
    <message>
        <source>Becken, Abdeckung, Unterschrank</source>
        <translation>Tank, cover, cabinet</translation>
    </message>
    <message>
        <source>Filter und Pumpen</source>
        <translation>Filters and pumps</translation>
    </message>
    <message>
        <source>Geräte und Ersatzteile</source>
        <translation>Equipment and spare parts</translation>
    </message>
    <message>
        <source>Filtermaterial</source>
        <translation>Filter media</translation>
    </message>
    <message>
        <source>Filtermatten, Filtermedien</source>
        <translation>Filter pads, filter media</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Leuchten und Leuchtmittel</source>
        <translation>Lights and lamps</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Heizer und Thermometer</source>
        <translation>Heaters and thermometers</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Trocken-, Frost- und Lebendfutter</source>
        <translation>Dry, frozen and live food</translation>
    </message>
    <message>
        <source>Dünger</source>
        <translation>Fertiliser</translation>
    </message>
    <message>
        <source>Flüssig- und Bodendünger</source>
        <translation>Liquid and substrate fertiliser</translation>
    </message>
    <message>
        <source>Wasseraufbereitung</source>
        <translation>Water treatment</translation>
    </message>
    <message>
        <source>Wasseraufbereiter, Umkehrosmose, Salze</source>
        <translation>Conditioners, reverse osmosis, salts</translation>
    </message>
    <message>
        <source>Medikamente</source>
        <translation>Medication</translation>
    </message>
    <message>
        <source>Heil- und Pflegemittel</source>
        <translation>Remedies and care products</translation>
    </message>
    <message>
        <source>Tests und Messgeräte</source>
        <translation>Tests and meters</translation>
    </message>
    <message>
        <source>Wassertests, Messgeräte, Reagenzien</source>
        <translation>Water tests, meters, reagents</translation>
    </message>
    <message>
        <source>Dekoration und Bodengrund</source>
        <translation>Decoration and substrate</translation>
    </message>
    <message>
        <source>Steine, Wurzeln, Kies, Sand</source>
        <translation>Stones, roots, gravel, sand</translation>
    </message>
    <message>
        <source>Strom und Wasser</source>
        <translation>Electricity and water</translation>
    </message>
    <message>
        <source>Laufende Kosten für Strom, Frisch- und Abwasser</source>
        <translation>Running costs of electricity, fresh and waste water</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Alles andere</source>
        <translation>Everything else</translation>
    </message>
</context>
<context>
    <name>Korvane</name>
    <message>
        <source>Sonstige</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>PH</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation>Oxygen</translation>
    </message>
    <message>
        <source>FE (Eisen)</source>
        <translation>FE (Iron)</translation>
    </message>
    <message>
        <source>NO2 (Nitrit)</source>
        <translation>NO2 (Nitrite)</translation>
    </message>
    <message>
        <source>NO3 (Nitrat)</source>
        <translation>NO3 (Nitrate)</translation>
    </message>
    <message>
        <source>PO4 (Phosphat)</source>
        <translation>PO4 (Phosphate)</translation>
    </message>
    <message>
        <source>NH4 (Ammonium)</source>
        <translation>NH4 (Ammonium)</translation>
    </message>
    <message>
        <source>CU (Kupfer)</source>
        <translation>CU (Copper)</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>LICHT</source>
        <translation>LIGHT</translation>
    </message>
    <message>
        <source>Sie haben offenbar keine Zugriffsrechte für diese Software, der Administrator kann diese Rechte in den Korvane-Einstellungen vergeben!</source>
        <translation>You do not seem to have access rights for this software. The administrator can grant them in the Korvane settings.</translation>
    </message>
    <message>
        <source>Korvane läuft bereits, nur eine Instanz ist erlaubt</source>
        <translation>Korvane is already running; only one instance is allowed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Am %1</source>
        <translation>On %1</translation>
    </message>
    <message>
        <source>Alle %1 Tage beginnend am %2</source>
        <translation>Every %1 days starting %2</translation>
    </message>
    <message>
        <source>Alle %1 Wochen an einem %2</source>
        <translation>Every %1 weeks on %2</translation>
    </message>
    <message>
        <source>Jeden %1 Tag im Monat</source>
        <translation>On day %1 of every month</translation>
    </message>
    <message>
        <source>Jeden %1. %2 im Monat</source>
        <translation>Every month on %2 number %1</translation>
    </message>
    <message>
        <source>An jedem %1 %2 im Jahr</source>
        <translation>Every year on %1 %2</translation>
    </message>
    <message>
        <source>Das Speichern schlug fehl!<byte value="xd"/>
Die Originaldatei wurde aus Sicherheitsgründen vor dem Speichern in folgende Datei gesichert:<byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %1 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
Die Sicherung wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren sollten in der Originaldatei <byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %2 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
vorhanden sein.<byte value="xd"/>
Bitte lesen Sie auch die Log-Datei &quot;savelog.txt&quot; im Korvane-Ordner</source>
        <translation>Saving failed!<byte value="xd"/>
For safety, the original file was backed up before saving to the following file:<byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %1 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
The backup has been restored; all data as it was before saving should be in the original file <byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %2 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
again.<byte value="xd"/>
Please also read the log file &quot;savelog.txt&quot; in the Korvane folder</translation>
    </message>
    <message>
        <source>Unbekanntes Datei-Format oder beschädigte Datei!</source>
        <translation>Unknown file format or damaged file!</translation>
    </message>
    <message>
        <source>Wrong fileformat !</source>
        <translation>Wrong file format!</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden:<byte value="xd"/>
%2</source>
        <translation>The file &quot;%1&quot; cannot be written:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden:<byte value="xd"/>
%2</source>
        <translation>The file &quot;%1&quot; cannot be opened:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig.</source>
        <translation>The file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht geschrieben werden:<byte value="xd"/>
%1</source>
        <translation>The data could not be written:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Die geladene Art &quot;%1&quot; ist mit gleichem Lateinischen Namen bereits in der Datenbank.<byte value="xd"/>
Möchten Sie die Daten dennoch in die Datenbank kopieren?<byte value="xd"/>
 (Es sind dann mehrere Enträge mit demselben lat. Namen enthalten)</source>
        <translation>The loaded species &quot;%1&quot; is already in the database with the same scientific name.<byte value="xd"/>
Do you still want to copy the data into the database?<byte value="xd"/>
 (The database will then hold several entries with the same scientific name)</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>No entries found</translation>
    </message>
    <message>
        <source>Eingabe bei Wasserwerten ist falsch</source>
        <translation>A water value entry is invalid</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Fischdatenbank verbunden!</source>
        <translation>%1 records were linked to the fish database!</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Wirbellosendatenbank verbunden!</source>
        <translation>%1 records were linked to the invertebrate database!</translation>
    </message>
    <message>
        <source>Eine installierte Aqualex2-CDROM wurde gefunden!<byte value="xd"/>
Korvane kann die Daten in der Fisch- und Wirbellosendatenbank anzeigen, inklusive Bild.<byte value="xd"/>
Dazu muß die Aqualex2-CDROM auf die Festplatte installiert sein, die Bilder der CD müssen<byte value="xd"/>
auch auf die Festplatte installiert worden sein.<byte value="xd"/>
Die Aqualex-CD muß sich nicht im Laufwerk befinden.<byte value="xd"/>
Es können 925 Datensätze verbunden werden, ca. 30 davon Wirbellose, der Rest Fische.<byte value="xd"/>
<byte value="xd"/>
Sollen die Aqualex2-Daten nun mit den Datenbanken von Korvane 4 verbunden werden?</source>
        <translation>An installed Aqualex2 CD-ROM was found!<byte value="xd"/>
Korvane can show its data, including pictures, in the fish and invertebrate databases.<byte value="xd"/>
For this the Aqualex2 CD-ROM must be installed on the hard disk, and the pictures from the CD must<byte value="xd"/>
have been installed on the hard disk as well.<byte value="xd"/>
The Aqualex CD does not need to be in the drive.<byte value="xd"/>
925 records can be linked, about 30 of them invertebrates, the rest fish.<byte value="xd"/>
<byte value="xd"/>
Link the Aqualex2 data with the Korvane 4 databases now?</translation>
    </message>
    <message>
        <source>Soll diese Abfrage nie wieder angezeigt werden?<byte value="xd"/>
(JA um sie abzuschalten, NEIN um die Abfrage beim nächsten Start wieder zu starten)</source>
        <translation>Never show this question again?<byte value="xd"/>
(YES to switch it off, NO to ask again at the next start)</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Knorpelfische</source>
        <translation>Cartilaginous fishes</translation>
    </message>
    <message>
        <source>Salmler</source>
        <translation>Characins</translation>
    </message>
    <message>
        <source>Karpfenähnliche</source>
        <translation>Cyprinids and relatives</translation>
    </message>
    <message>
        <source>Welse</source>
        <translation>Catfishes</translation>
    </message>
    <message>
        <source>Killifische, Eierlegende Zahnkarpfen</source>
        <translation>Killifishes, egg-laying toothcarps</translation>
    </message>
    <message>
        <source>Hochlandkärpflinge, Lebendgebärende Zahnkarpfen</source>
        <translation>Goodeids, livebearing toothcarps</translation>
    </message>
    <message>
        <source>Kletterfische (Labyrinthfische)</source>
        <translation>Anabantoids (labyrinth fishes)</translation>
    </message>
    <message>
        <source>Buntbarsche, Cichliden</source>
        <translation>Cichlids</translation>
    </message>
    <message>
        <source>Verschiedene Barschfische</source>
        <translation>Other perch-like fishes</translation>
    </message>
    <message>
        <source>Verschiedene echte Knochenfische</source>
        <translation>Other true bony fishes</translation>
    </message>
    <message>
        <source>Neunaugen, Rundmäuler</source>
        <translation>Lampreys, cyclostomes</translation>
    </message>
    <message>
        <source>Garnelen</source>
        <translation>Shrimps</translation>
    </message>
    <message>
        <source>Großarmgarnelen</source>
        <translation>Long-arm shrimps</translation>
    </message>
    <message>
        <source>Krabben</source>
        <translation>Crabs</translation>
    </message>
    <message>
        <source>Krebse</source>
        <translation>Crayfish</translation>
    </message>
    <message>
        <source>Schnecken</source>
        <translation>Snails</translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation>Floating plant</translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation>Specimen plant</translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation>Group plant</translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben: %1</source>
        <translation>Error while writing: %1</translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryAttribute.RegisterBinaryDataType registriert werden.</source>
        <translation>The class &quot;%1&quot; must be registered with TBexBinaryAttribute.RegisterBinaryDataType.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>The file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>FIgnoreChange-Puffer ist voll</source>
        <translation>FIgnoreChange buffer is full</translation>
    </message>
    <message>
        <source>Verbindung zwischen Collection und Item ist abgerissen</source>
        <translation>The link between collection and item is broken</translation>
    </message>
    <message>
        <source>Ungültiger Index</source>
        <translation>Invalid index</translation>
    </message>
    <message>
        <source>Die Methode Compare von TBexCollectionItem darf nicht aufgerufen werden!</source>
        <translation>The Compare method of TBexCollectionItem must not be called!</translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryPicture.RegisterGraphicClass registriert werden.</source>
        <translation>The class &quot;%1&quot; must be registered with TBexBinaryPicture.RegisterGraphicClass.</translation>
    </message>
    <message>
        <source>Template-File %1 was not found</source>
        <translation>Template file %1 was not found</translation>
    </message>
    <message>
        <source>UNBEKANNT</source>
        <translation>UNKNOWN</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>UNNAMED</translation>
    </message>
    <message>
        <source>Import der Datei aus Version 3 ist fehlgeschlagen</source>
        <translation>Importing the version 3 file failed</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>Konnte keine temporäre Datei erzeugen, diese ist aber notwendig um Daten speichern zu können. Prüfen Sie bitte Ihre Zugriffsrechte auf das Temporäre Verzeichnis</source>
        <translation>Could not create a temporary file, but one is needed to save data. Please check your access rights to the temporary folder</translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation>Water values</translation>
    </message>
    <message>
        <source>Die Wasserwerte im Zielaquarium weichen von den Bedürfnissen dieses Tieres ab:</source>
        <translation>The water values in the target tank differ from what this animal needs:</translation>
    </message>
    <message>
        <source>Tierart: </source>
        <translation>Species: </translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Haltungswerte des Tieres</source>
        <translation>Animal&apos;s requirements</translation>
    </message>
    <message>
        <source>Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?</source>
        <translation>Put this animal into this tank anyway?</translation>
    </message>
    <message>
        <source>&amp;JA</source>
        <translation>&amp;YES</translation>
    </message>
    <message>
        <source>&amp;NEIN</source>
        <translation>&amp;NO</translation>
    </message>
    <message>
        <source>KEIN CHECK</source>
        <translation>NOT CHECKED</translation>
    </message>
    <message>
        <source>KEINE DATEN</source>
        <translation>NO DATA</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation>Males</translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation>Females</translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation>Juveniles</translation>
    </message>
    <message>
        <source>Gelöscht</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares JPEG-Bild.</source>
        <translation>The file is not a readable JPEG image.</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Bitmap-Bild.</source>
        <translation>The file is not a readable bitmap image.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht umgewandelt werden.</source>
        <translation>The image could not be converted.</translation>
    </message>
    <message>
        <source>WF</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>NZ</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>FZ</source>
        <translation>FB</translation>
    </message>
    <message>
        <source>DNZ</source>
        <translation>GCB</translation>
    </message>
    <message>
        <source>ENZ</source>
        <translation>ECB</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Bund</source>
        <translation>Bunch</translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>Topf</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation>Mother plant in pot</translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation>On wood</translation>
    </message>
    <message>
        <source>Wechseln von Lampe %1</source>
        <translation>Replace lamp %1</translation>
    </message>
    <message>
        <source>Reinigen von Filter %1</source>
        <translation>Clean filter %1</translation>
    </message>
    <message>
        <source>Reinigen von Pumpe %1</source>
        <translation>Clean pump %1</translation>
    </message>
    <message>
        <source>Reinigen von Verbraucher %1</source>
        <translation>Clean appliance %1</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>Aquariuminhalt ist mit 0 angegeben, daher keine Berechnung möglich</source>
        <translation>The tank volume is set to 0, so nothing can be calculated</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Nicht Vorhanden</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Vorhanden</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Verhältnis</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Abgabemenge</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Keine Filter erfasst</source>
        <translation>No filters recorded</translation>
    </message>
    <message>
        <source>Keine Lampen erfasst</source>
        <translation>No lamps recorded</translation>
    </message>
    <message>
        <source>Keine Pumpen erfasst</source>
        <translation>No pumps recorded</translation>
    </message>
    <message>
        <source>Keine Heizer erfasst</source>
        <translation>No heaters recorded</translation>
    </message>
    <message>
        <source>Keine sonstigen elektrischen Verbraucher erfasst</source>
        <translation>No other electrical appliances recorded</translation>
    </message>
    <message>
        <source>Vorne</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Im Schwarm</source>
        <translation>In a shoal</translation>
    </message>
    <message>
        <source>Paarweise</source>
        <translation>In pairs</translation>
    </message>
    <message>
        <source>Einzeln</source>
        <translation>Singly</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner.</source>
        <translation>&quot;%1&quot; is a folder.</translation>
    </message>
    <message>
        <source>Einnahme hinzufügen</source>
        <translation>Add income</translation>
    </message>
    <message>
        <source>Ausgabe hinzufügen</source>
        <translation>Add expense</translation>
    </message>
    <message>
        <source>Einnahme ändern</source>
        <translation>Change income</translation>
    </message>
    <message>
        <source>Ausgabe ändern</source>
        <translation>Change expense</translation>
    </message>
    <message>
        <source>Einnahme löschen</source>
        <translation>Delete income</translation>
    </message>
    <message>
        <source>Ausgabe löschen</source>
        <translation>Delete expense</translation>
    </message>
    <message>
        <source>Notizen ändern</source>
        <translation>Change notes</translation>
    </message>
    <message>
        <source>Ansicht ändern</source>
        <translation>Change view</translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>Termin ändern</source>
        <translation>Change task</translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation>Delete task</translation>
    </message>
    <message>
        <source>Termin verschieben</source>
        <translation>Move task</translation>
    </message>
    <message>
        <source>Termin für alle Aquarien hinzufügen (nicht rückgängig zu machen)</source>
        <translation>Add task for all tanks (cannot be undone)</translation>
    </message>
    <message>
        <source>Fischdaten</source>
        <translation>fish data</translation>
    </message>
    <message>
        <source>Pflanzendaten</source>
        <translation>plant data</translation>
    </message>
    <message>
        <source>Wirbellosen-daten</source>
        <translation>invertebrate data</translation>
    </message>
    <message>
        <source>Diese Datei enthält %1.<byte value="xd"/>
Soll die Art -&gt; %2 &lt;- importiert werden?</source>
        <translation>This file contains %1.<byte value="xd"/>
Import the species -&gt; %2 &lt;-?</translation>
    </message>
    <message>
        <source>Diese Datei enthält Besatzdaten, sollen diese Daten auch importiert werden?</source>
        <translation>This file contains stock data; import these as well?</translation>
    </message>
    <message>
        <source>Importiert aus Datei</source>
        <translation>Imported from file</translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium &lt;%1&gt;</source>
        <translation>Moved from tank &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete.</source>
        <translation>Note: the chosen file is the same as the one currently open.</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist ein Aquarium der Version 3. Bitte öffnen Sie es zuerst und speichern Sie es im neuen Format.</source>
        <translation>The chosen file is a version 3 tank. Please open it first and save it in the new format.</translation>
    </message>
    <message>
        <source>Exportiert aus Aquarium %1</source>
        <translation>Exported from tank %1</translation>
    </message>
    <message>
        <source>Importiert aus Aquarium %1</source>
        <translation>Imported from tank %1</translation>
    </message>
    <message>
        <source>Umgesetzt in Aquarium %1</source>
        <translation>Moved to tank %1</translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium %1</source>
        <translation>Moved from tank %1</translation>
    </message>
    <message>
        <source>Art bearbeiten</source>
        <translation>Edit species</translation>
    </message>
    <message>
        <source>Neue Art anlegen</source>
        <translation>Create new species</translation>
    </message>
    <message>
        <source>Besatz löschen</source>
        <translation>Delete stock</translation>
    </message>
    <message>
        <source>Besatz bearbeiten</source>
        <translation>Edit stock</translation>
    </message>
    <message>
        <source>Import aus Datenbank</source>
        <translation>Import from database</translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation>Import from export file</translation>
    </message>
    <message>
        <source>Umzug in anderes Aquarium</source>
        <translation>Relocate to another tank</translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation>Import from another tank</translation>
    </message>
    <message>
        <source>Art löschen</source>
        <translation>Delete species</translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation>Export to another tank</translation>
    </message>
    <message>
        <source>Umsetzen aus anderem Aquarium</source>
        <translation>Move from another tank</translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation>Move to another tank</translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation>Assign stock to another species</translation>
    </message>
    <message>
        <source>Ereignis hinzufügen</source>
        <translation>Add event</translation>
    </message>
    <message>
        <source>Ereignis ändern</source>
        <translation>Change event</translation>
    </message>
    <message>
        <source>Ereignis löschen</source>
        <translation>Delete event</translation>
    </message>
    <message>
        <source>Doppelklicken um zu diesem Eintrag zu wechseln</source>
        <translation>Double-click to go to this entry</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für diesen Vorgang, bitte wählen Sie einen kleineren Zoom-Wert aus.</source>
        <translation>Not enough memory for this operation; please choose a smaller zoom value.</translation>
    </message>
    <message>
        <source>Fehler, kein gemeinsamer Wertebereich gefunden:</source>
        <translation>Error, no common range of values found:</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht überschrieben werden, Sicherung wird abgebrochen.</source>
        <translation>The file could not be overwritten; the backup is cancelled.</translation>
    </message>
    <message>
        <source>Datensicherung schlug fehl!</source>
        <translation>Backup failed!</translation>
    </message>
    <message>
        <source>Datensicherung war erfolgreich</source>
        <translation>Backup completed successfully</translation>
    </message>
    <message>
        <source>Datenwiederherstellung schlug fehl!</source>
        <translation>Restore failed!</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist keine Datensicherungsdatei vopn Korvane 4!</source>
        <translation>The chosen file is not a Korvane 4 backup file!</translation>
    </message>
    <message>
        <source>Durch das Wiederherstellen werden die jetzigen Daten mit denen der Datensicherung überschrieben. Sind Sie sicher, daß Sie das möchten?</source>
        <translation>Restoring will overwrite the current data with the data from the backup. Are you sure you want to do this?</translation>
    </message>
    <message>
        <source>Datenwiederherstellung ist erfolgt.</source>
        <translation>The data has been restored.</translation>
    </message>
    <message>
        <source>Fehler beim laden der Updatedatei.</source>
        <translation>Error loading the update file.</translation>
    </message>
    <message>
        <source>Fehler: Die geladene Versionsdatei ist nicht korrekt</source>
        <translation>Error: the loaded version file is not correct</translation>
    </message>
    <message>
        <source>Verbunden mit</source>
        <translation>Connected to</translation>
    </message>
    <message>
        <source>Lade %1 Bytes..</source>
        <translation>Loading %1 bytes..</translation>
    </message>
    <message>
        <source>Datei geladen</source>
        <translation>File loaded</translation>
    </message>
    <message>
        <source>Verbindung getrennt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Verbindungsfehler, konnte keine Updatedaten laden</source>
        <translation>Connection error, could not load the update data</translation>
    </message>
    <message>
        <source>Diese Version ist die aktuellste, es wird nichts installiert.</source>
        <translation>This is already the latest version; nothing will be installed.</translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) erhältlich. Soll diese installiert werden?</source>
        <translation>A new version (%1) is available. Install it?</translation>
    </message>
    <message>
        <source>Das Update wurde geladen und wird nach Beenden von Korvane automatisch ausgeführt.<byte value="xd"/>
Soll Korvane jetzt sofort beendet werden um das Update zu installieren?<byte value="xd"/>
(Klicken Sie auf [NEIN] um Korvane später zu beenden)</source>
        <translation>The update has been downloaded and will be installed automatically when Korvane closes.<byte value="xd"/>
Close Korvane right now to install the update?<byte value="xd"/>
(Click [NO] to close Korvane later)</translation>
    </message>
    <message>
        <source>Fehler beim laden der Updatedatei, Dateigröße ist nicht korrekt.</source>
        <translation>Error loading the update file: the file size is not correct.</translation>
    </message>
    <message>
        <source>Das Mischungsverhältnis ist</source>
        <translation>The mixing ratio is</translation>
    </message>
    <message>
        <source>Mischen Sie %1 mit %2 und %3 mit %4</source>
        <translation>Mix %1 with %2 and %3 with %4</translation>
    </message>
    <message>
        <source>Mischungsverhältnis</source>
        <translation>Mixing ratio</translation>
    </message>
    <message>
        <source>Nicht möglich</source>
        <translation>Not possible</translation>
    </message>
    <message>
        <source>Betrag nicht darstellbar</source>
        <translation>Amount cannot be shown</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>All entries</translation>
    </message>
    <message>
        <source>Einträge des Jahres %1</source>
        <translation>Entries for the year %1</translation>
    </message>
    <message>
        <source>Einträge des Monats %1</source>
        <translation>Entries for the month %1</translation>
    </message>
    <message>
        <source>Einträge des %1 Quartals</source>
        <translation>Entries for quarter %1</translation>
    </message>
    <message>
        <source>Einträge von %1 bis %2</source>
        <translation>Entries from %1 to %2</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Gewinn:</source>
        <translation>Profit:</translation>
    </message>
    <message>
        <source>Eigenes Ereignis %1: %2</source>
        <translation>Custom event %1: %2</translation>
    </message>
    <message>
        <source>Es wurden keine Kostenkategorien aus der alten Version 3 von Korvane gefunden,<byte value="xd"/>
daher können die Ausgaben aus dieser Korvane 3-Datei nicht korrekt importiert werden.<byte value="xd"/>
Die Einstellungen der Version 3 sollten vor dem Import von alten Aquariumdaten konvertiert werden.</source>
        <translation>No cost categories from the old Korvane version 3 were found,<byte value="xd"/>
so the expenses from this Korvane 3 file cannot be imported correctly.<byte value="xd"/>
The version 3 settings should be converted before importing old tank data.</translation>
    </message>
    <message>
        <source>Import Error: File oldacc.dat has errors.</source>
        <translation>Import error: file oldacc.dat has errors.</translation>
    </message>
    <message>
        <source>Es wurden keine Ereignisdaten aus der alten Version 3 von Korvane gefunden,<byte value="xd"/>
daher können die &quot;Eigenen Ereignisse&quot; aus dieser Korvane 3-Datei nicht korrekt importiert werden.<byte value="xd"/>
Die Einstellungen der Version 3 sollten vor dem Import von alten Aquariumdaten konvertiert werden.</source>
        <translation>No event data from the old Korvane version 3 was found,<byte value="xd"/>
so the &quot;custom events&quot; from this Korvane 3 file cannot be imported correctly.<byte value="xd"/>
The version 3 settings should be converted before importing old tank data.</translation>
    </message>
    <message>
        <source>Image for &quot;%1/%2&quot; was not found, please load it again.</source>
        <translation>Image for &quot;%1/%2&quot; was not found, please load it again.</translation>
    </message>
    <message>
        <source>ab Byte %1 nicht lesbar; %2 von %3 Einträgen vollständig</source>
        <translation>unreadable from byte %1; %2 of %3 entries complete</translation>
    </message>
    <message>
        <source>Die Korvane 3-Datei ist beschädigt (%1).</source>
        <translation>The Korvane 3 file is damaged (%1).</translation>
    </message>
    <message>
        <source>Die Korvane 3-Datei &quot;%1&quot; ist beschädigt (%2).</source>
        <translation>The Korvane 3 file &quot;%1&quot; is damaged (%2).</translation>
    </message>
    <message>
        <source>This is a new fileversion. Please update Korvane</source>
        <translation>This is a newer file version. Please update Korvane</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>The file &quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht kopiert werden: %2</source>
        <translation>The file &quot;%1&quot; could not be copied: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht umbenannt werden.</source>
        <translation>The file &quot;%1&quot; could not be renamed.</translation>
    </message>
    <message>
        <source>Terminplan übernehmen</source>
        <translation>Apply schedule</translation>
    </message>
    <message>
        <source>Termine für alle Aquarien ersetzen (nicht rückgängig zu machen)</source>
        <translation>Replace tasks for all tanks (cannot be undone)</translation>
    </message>
    <message>
        <source>Aquariumdaten ändern</source>
        <translation>Change tank data</translation>
    </message>
    <message>
        <source>Text mit Trennzeichen (CSV)</source>
        <translation>Comma-separated text (CSV)</translation>
    </message>
    <message>
        <source>Text mit Tabulatoren</source>
        <translation>Tab-separated text</translation>
    </message>
    <message>
        <source>HTML-Seite</source>
        <translation>HTML page</translation>
    </message>
    <message>
        <source>Tabellenkalkulation (XLSX)</source>
        <translation>Spreadsheet (XLSX)</translation>
    </message>
    <message>
        <source>SYLK</source>
        <translation>SYLK</translation>
    </message>
    <message>
        <source>DIF</source>
        <translation>DIF</translation>
    </message>
    <message>
        <source>WKS-Tabelle</source>
        <translation>WKS spreadsheet</translation>
    </message>
    <message>
        <source>Quattro (WQ1)</source>
        <translation>Quattro (WQ1)</translation>
    </message>
    <message>
        <source>SQL-Befehle</source>
        <translation>SQL statements</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Textverarbeitung (RTF)</source>
        <translation>Word processor (RTF)</translation>
    </message>
    <message>
        <source>SPSS (SAV)</source>
        <translation>SPSS (SAV)</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation>LDIF</translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht angelegt werden.</source>
        <translation>The PDF file could not be created.</translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht geschrieben werden.</source>
        <translation>The PDF file could not be written.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Die SPSS-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The SPSS file could not be written: %1</translation>
    </message>
    <message>
        <source>Die Tabelle ist für dieses Dateiformat zu groß.</source>
        <translation>The table is too large for this file format.</translation>
    </message>
    <message>
        <source>Die XLSX-Datei konnte nicht geschrieben werden: %1</source>
        <translation>The XLSX file could not be written: %1</translation>
    </message>
    <message>
        <source>Ausdruck vom %1</source>
        <translation>Printed on %1</translation>
    </message>
    <message>
        <source>Unbekanntes Ausgabeformat: &quot;%1&quot; (PDF, HTML, ODT oder TXT)</source>
        <translation>Unknown output format: &quot;%1&quot; (PDF, HTML, ODT or TXT)</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>No notes</translation>
    </message>
    <message>
        <source>Osmosewasser</source>
        <translation>RO water</translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation>All tanks</translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation>No tasks found</translation>
    </message>
    <message>
        <source>Soll dieses Konto wirklich gelöscht werden?<byte value="xd"/>
Bitte bedenken Sie: Dieses Konto wurde bereits verwendet, wenn es gelöscht wird<byte value="xd"/>
werden alle bisher erfassten Ein- und Ausgaben auf diesem Konto dem Konto &quot;Unbekannt&quot; zugeordnet</source>
        <translation>Do you really want to delete this account?<byte value="xd"/>
Please note: this account has already been used. If it is deleted,<byte value="xd"/>
all income and expenses recorded so far on it will be moved to the account &quot;Unknown&quot;</translation>
    </message>
    <message>
        <source>Soll dieses Konto gelöscht werden?</source>
        <translation>Delete this account?</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Lat. Name</source>
        <translation>Sci. name</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Gesamtpreis</source>
        <translation>Total price</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Zuchtst.</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrates</translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation>Income / Expenses</translation>
    </message>
    <message>
        <source>Aquarium Name: </source>
        <translation>Tank name: </translation>
    </message>
    <message>
        <source>Exportiert am:</source>
        <translation>Exported on:</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> days</translation>
    </message>
    <message>
        <source> Woch.</source>
        <translation> wks</translation>
    </message>
    <message>
        <source> Mon.</source>
        <translation> mths</translation>
    </message>
    <message>
        <source> J.+</source>
        <translation> yrs +</translation>
    </message>
    <message>
        <source>Messung vom %1-%2 : pH: %3, T: %4°C, LW: %5 µS</source>
        <translation>Measurement of %1-%2 : pH: %3, T: %4°C, EC: %5 µS</translation>
    </message>
    <message>
        <source>Messung Aqcontrol</source>
        <translation>Aqcontrol measurement</translation>
    </message>
    <message>
        <source>Automatische Messung</source>
        <translation>Automatic measurement</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Es wurde keine Messwerte ausgewählt, es ist daher kein Druck möglich</source>
        <translation>No measurements were selected, so there is nothing to print</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>Keine Reportdatei gefunden</source>
        <translation>No report file found</translation>
    </message>
    <message>
        <source>Der Report &quot;%1&quot; fehlt in der Reportdatei.</source>
        <translation>The report &quot;%1&quot; is missing from the report file.</translation>
    </message>
</context>
<context>
    <name>SpeciesList</name>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation>Common name</translation>
    </message>
</context>
<context>
    <name>korvane::ui::NumberCellGuard</name>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation>%1 is not a number, please correct your entry</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAccessRightsPage</name>
    <message>
        <source>Zugriff gewähren &gt;</source>
        <translation>Grant access &gt;</translation>
    </message>
    <message>
        <source>&lt; Zugriff entziehen</source>
        <translation>&lt; Revoke access</translation>
    </message>
    <message>
        <source>Benutzer dieses Computers:</source>
        <translation>Users of this computer:</translation>
    </message>
    <message>
        <source>Benutzer mit Zugriffsrechten:</source>
        <translation>Users with access rights:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAnimalDetails</name>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Name (L)</source>
        <translation>Name (sci.)</translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation>Name (com.)</translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation>Synonym</translation>
    </message>
    <message>
        <source>Fam (L)</source>
        <translation>Family (sci.)</translation>
    </message>
    <message>
        <source>Fam (D)</source>
        <translation>Family (com.)</translation>
    </message>
    <message>
        <source>Unterfam. (L)</source>
        <translation>Subfamily (sci.)</translation>
    </message>
    <message>
        <source>Unterfam. (D)</source>
        <translation>Subfamily (com.)</translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation>Keeping</translation>
    </message>
    <message>
        <source>Minimale Beckenlänge </source>
        <translation>Minimum tank length </translation>
    </message>
    <message>
        <source>Länge </source>
        <translation>Length </translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>WR</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Shoal</translation>
    </message>
    <message>
        <source>Paar</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation>Social behaviour</translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation>Sexual differences</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Special notes</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TApplianceDialog</name>
    <message>
        <source>Einsatzdatum</source>
        <translation>In service since</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>pcs</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>lm/W</source>
        <translation>lm/W</translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Hours on</translation>
    </message>
    <message>
        <source>h / Tag</source>
        <translation>h / day</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Replacement interval</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Wechseltermine berechnen</source>
        <translation>Calculate replacement dates</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Filterdaten</source>
        <translation>Filter data</translation>
    </message>
    <message>
        <source>Beleuchtungsdaten</source>
        <translation>Lighting data</translation>
    </message>
    <message>
        <source>Pumpendaten</source>
        <translation>Pump data</translation>
    </message>
    <message>
        <source>Heizerdaten</source>
        <translation>Heater data</translation>
    </message>
    <message>
        <source>Daten eines zusätzlichen Gerätes</source>
        <translation>Data of an additional appliance</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TApplianceList</name>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Leistung [lm/W]</source>
        <translation>Output [lm/W]</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Verbrauch [W]</source>
        <translation>Consumption [W]</translation>
    </message>
    <message>
        <source>Einschaltzeit [h]</source>
        <translation>Hours on [h]</translation>
    </message>
    <message>
        <source>Wechsel [Tage]</source>
        <translation>Interval [days]</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Nach oben verschieben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Soll dieses Gerät gelöscht werden?</source>
        <translation>Delete this appliance?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBackupProgressForm</name>
    <message>
        <source>Vor einer Datensicherung müssen alle offenen Dateien geschlossen werden. Sollen die Aquarien geschlossen werden?</source>
        <translation>All open files must be closed before a backup. Close the tanks now?</translation>
    </message>
    <message>
        <source>Datensicherung speichern unter</source>
        <translation>Save backup as</translation>
    </message>
    <message>
        <source>Zip-compressed files (*.zip)</source>
        <translation>Zip-compressed files (*.zip)</translation>
    </message>
    <message>
        <source>Datensicherung öffnen</source>
        <translation>Open backup</translation>
    </message>
    <message>
        <source>Zip compressed files (*.zip)</source>
        <translation>Zip compressed files (*.zip)</translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCO2BubbleForm</name>
    <message>
        <source>CO2-Blasen Rechner</source>
        <translation>CO2 Bubble Calculator</translation>
    </message>
    <message>
        <source>Beckeninhalt</source>
        <translation>Tank volume</translation>
    </message>
    <message>
        <source>Karbonathärte</source>
        <translation>Carbonate hardness</translation>
    </message>
    <message>
        <source>Blasen / Min</source>
        <translation>Bubbles / min</translation>
    </message>
    <message>
        <source>Achtung: Dieser Rechner berechnet einen Schätzwert um bei einem gegebenen Volumen und Karbonathärte einen ausreichenden CO2-Gehalt zu erhalten. Diese Werte gelten für Süßwasser und sind nicht exakt, da je nach Pflanzenwuchs und anderen Bedingungen diese Werte bei jedem Becken anders sein können.</source>
        <translation>Note: this calculator gives an estimate of the bubble rate needed for an adequate CO2 level at a given volume and carbonate hardness. The values apply to freshwater and are not exact, since they differ from tank to tank depending on plant growth and other conditions.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCO2Form</name>
    <message>
        <source>CO2-Rechner</source>
        <translation>CO2 Calculator</translation>
    </message>
    <message>
        <source>pH-Wert:</source>
        <translation>pH value:</translation>
    </message>
    <message>
        <source>Karbonathärte:</source>
        <translation>Carbonate hardness:</translation>
    </message>
    <message>
        <source>CO2-Gehalt:</source>
        <translation>CO2 content:</translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation>mg/l</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerImportDialog</name>
    <message>
        <source>Messwert-Import von Aquacontrol-Profiline</source>
        <translation>Import measurements from Aquacontrol Profiline</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nicht lesbare Zeilen (werden nicht importiert): %1</source>
        <translation>Unreadable lines (not imported): %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Messwerte des Aquacontrol öffnen</source>
        <translation>Open Aquacontrol measurements</translation>
    </message>
    <message>
        <source>Aquacontrol-Messwerte (*.csv *.txt)</source>
        <translation>Aquacontrol measurements (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>Messwerte importieren</source>
        <translation>Import measurements</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerPanel</name>
    <message>
        <source>Geräte-Kennung:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>&amp;Ermitteln</source>
        <translation>&amp;Detect</translation>
    </message>
    <message>
        <source>&amp;Parameter einstellen</source>
        <translation>Set &amp;parameters</translation>
    </message>
    <message>
        <source>Neues Modul gefunden, Kennung:</source>
        <translation>New module found, ID:</translation>
    </message>
    <message>
        <source>Einstellungen wurden im Aquacontrol gespeichert!</source>
        <translation>Settings were saved in the Aquacontrol!</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerSettingsDialog</name>
    <message>
        <source>Aquacontrol Einstellung</source>
        <translation>Aquacontrol Settings</translation>
    </message>
    <message>
        <source>Messwertübertragung</source>
        <translation>Measurement transfer</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Zeitschaltmodul</source>
        <translation>Timer module</translation>
    </message>
    <message>
        <source>DCF-Uhr</source>
        <translation>DCF clock</translation>
    </message>
    <message>
        <source>Sensorik-Modul</source>
        <translation>Sensor module</translation>
    </message>
    <message>
        <source>Sonnenauf- / untergang</source>
        <translation>Sunrise / sunset</translation>
    </message>
    <message>
        <source>Pumpen-Modul</source>
        <translation>Pump module</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Kindersicherung</source>
        <translation>Child lock</translation>
    </message>
    <message>
        <source>Energiezähler</source>
        <translation>Energy meter</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Speicherintervall:</source>
        <translation>Logging interval:</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Übertragen der gesammelten Messwerte </source>
        <translation>Transfer the collected measurements </translation>
    </message>
    <message>
        <source>Bei jedem Öffnen der Aquariumdatei</source>
        <translation>Every time the tank file is opened</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manually</translation>
    </message>
    <message>
        <source>Zuordnung Aquacontrol-Messwerte zu Messwerteintrag</source>
        <translation>Assign Aquacontrol measurements to measurement entries</translation>
    </message>
    <message>
        <source>Zuordnen zu:</source>
        <translation>Assign to:</translation>
    </message>
    <message>
        <source>Soll-Temperatur Tag</source>
        <translation>Target temperature day</translation>
    </message>
    <message>
        <source>Soll-Temperatur Nacht</source>
        <translation>Target temperature night</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Kühlaggregat verwenden bei Übertemperatur-Alarm</source>
        <translation>Use cooling unit on over-temperature alarm</translation>
    </message>
    <message>
        <source>Schaltpaar</source>
        <translation>Switching pair</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Wochentage</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>On time</translation>
    </message>
    <message>
        <source>Ausschaltzeit</source>
        <translation>Off time</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Wiedereinschaltzeit:</source>
        <translation>Restart time:</translation>
    </message>
    <message>
        <source>Luft 1</source>
        <translation>Air 1</translation>
    </message>
    <message>
        <source>Luft 2</source>
        <translation>Air 2</translation>
    </message>
    <message>
        <source>Zusammen schalten mit</source>
        <translation>Switch together with</translation>
    </message>
    <message>
        <source>DCF-Uhr verwenden</source>
        <translation>Use DCF clock</translation>
    </message>
    <message>
        <source>Aquacontrol-Zeit mit Systemzeit abgleichen</source>
        <translation>Synchronise Aquacontrol time with the system time</translation>
    </message>
    <message>
        <source>pH-Regelung</source>
        <translation>pH control</translation>
    </message>
    <message>
        <source>pH-Sollwert</source>
        <translation>pH target value</translation>
    </message>
    <message>
        <source>pH-Regelung EIN</source>
        <translation>pH control ON</translation>
    </message>
    <message>
        <source>(Schaltprogramm für LUFT 2 wird damit deaktiviert)</source>
        <translation>(this disables the switching program for AIR 2)</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Aktueller pH-Wert</source>
        <translation>Current pH value</translation>
    </message>
    <message>
        <source>Aktueller Temperaturwert</source>
        <translation>Current temperature</translation>
    </message>
    <message>
        <source>Aktueller Leitwert</source>
        <translation>Current conductivity</translation>
    </message>
    <message>
        <source>Aktueller RedOx-Wert</source>
        <translation>Current redox value</translation>
    </message>
    <message>
        <source>Zeitdauer für Sonnenaufgang: </source>
        <translation>Sunrise duration: </translation>
    </message>
    <message>
        <source>Zeitdauer für Sonnenuntergang: </source>
        <translation>Sunset duration: </translation>
    </message>
    <message>
        <source>(0 schaltet die Funktion ab)</source>
        <translation>(0 switches the function off)</translation>
    </message>
    <message>
        <source>Zeitdauer für Intervallfunktion: </source>
        <translation>Interval function duration: </translation>
    </message>
    <message>
        <source>Temperaturalarm</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>Temperaturalarm ein</source>
        <translation>Temperature alarm on</translation>
    </message>
    <message>
        <source>Alarmfenster: </source>
        <translation>Alarm window: </translation>
    </message>
    <message>
        <source>Wasseralarm</source>
        <translation>Water alarm</translation>
    </message>
    <message>
        <source>Wasseralarm ein</source>
        <translation>Water alarm on</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>Stromverbrauch bisher</source>
        <translation>Power used so far</translation>
    </message>
    <message>
        <source>Wert zurücksetzen</source>
        <translation>Reset value</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostAccountForm</name>
    <message>
        <source>Kostenkonten bearbeiten</source>
        <translation>Edit Cost Accounts</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kontonummer</source>
        <translation>Account number</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Diese Kontonummer wird bereits verwendet!</source>
        <translation>This account number is already in use!</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostAccountPicker</name>
    <message>
        <source>Kostenkonto bestimmen</source>
        <translation>Choose Cost Account</translation>
    </message>
    <message>
        <source>Konto übernehmen</source>
        <translation>Use account</translation>
    </message>
    <message>
        <source>Sonstiges Konto</source>
        <translation>Other account</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostItemEditForm</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>CostItemEditform: Worktank is not assigned!</source>
        <translation>CostItemEditform: Worktank is not assigned!</translation>
    </message>
    <message>
        <source>Worktank (Costitemeditform) is not assigned!</source>
        <translation>Worktank (Costitemeditform) is not assigned!</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostPeriodDialog</name>
    <message>
        <source>Einnahmen und Ausgaben ausdrucken</source>
        <translation>Print Income and Expenses</translation>
    </message>
    <message>
        <source>Einträge drucken </source>
        <translation>Print entries </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostsPage</name>
    <message>
        <source>Einnahmen</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation>Edit Income</translation>
    </message>
    <message>
        <source>Ausgaben bearbeiten</source>
        <translation>Edit Expense</translation>
    </message>
    <message>
        <source>Error: Index of Incomelist out of range</source>
        <translation>Error: Index of Incomelist out of range</translation>
    </message>
    <message>
        <source>Error: Index of Expenselist out of range</source>
        <translation>Error: Index of Expenselist out of range</translation>
    </message>
    <message>
        <source>Soll dieser Einnahmen-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation>Delete this income entry dated %1 (%2 %3) with all its data?</translation>
    </message>
    <message>
        <source>Soll dieser Ausgaben-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation>Delete this expense entry dated %1 (%2 %3) with all its data?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbPicturePanel</name>
    <message>
        <source>Bild in Originalgröße betrachten</source>
        <translation>View the picture at full size</translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbRecordEditor</name>
    <message>
        <source>Fishdatenbank bearbeiten</source>
        <translation>Edit Fish Database</translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank bearbeiten</source>
        <translation>Edit Invertebrate Database</translation>
    </message>
    <message>
        <source>Pflanzendatenbank bearbeiten</source>
        <translation>Edit Plant Database</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation>All (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>JPG Bild (*.jpg)</source>
        <translation>JPG image (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Bild (*.jpeg)</source>
        <translation>JPEG image (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in den Bilderordner kopiert werden:
%1</source>
        <translation>The picture could not be copied into the pictures folder:
%1</translation>
    </message>
    <message>
        <source>Bitte tragen Sie bei den Wasserwerten nur Zahlen ein.</source>
        <translation>Please enter only numbers for the water values.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbSearchDialog</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Parametersuche</source>
        <translation>Parameter search</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Suche nach</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Alle Felder</source>
        <translation>&amp;All fields</translation>
    </message>
    <message>
        <source>&amp;Keine Felder</source>
        <translation>&amp;No fields</translation>
    </message>
    <message>
        <source>S&amp;uchen</source>
        <translation>S&amp;earch</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbValueGrid</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDeleteReasonForm</name>
    <message>
        <source>Besatz wurde bearbeitet - Ein Ereignis kann erzeugt werden.</source>
        <translation>Stock was changed - an event can be created.</translation>
    </message>
    <message>
        <source>Grund für das Hinzufügen</source>
        <translation>Reason for adding</translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation>Reasons for removal</translation>
    </message>
    <message>
        <source>Neukauf (Ein Kostenereignis wird angelegt)</source>
        <translation>New purchase (an expense event is created)</translation>
    </message>
    <message>
        <source>Zuchterfolg (Ein Zuchterfolg-Ereignis wird angelegt)</source>
        <translation>Breeding success (a breeding event is created)</translation>
    </message>
    <message>
        <source>Keine Angabe (Ein Neubesatz-Ereignis wird angelegt)</source>
        <translation>Not specified (a new-stock event is created)</translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation>Swapped</translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation>Given away</translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation>Other reason</translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation>If sold, enter the proceeds here:</translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation>Further details of this change</translation>
    </message>
    <message>
        <source>Datum des Ereignisses</source>
        <translation>Date of the event</translation>
    </message>
    <message>
        <source>(Dieses Datum wird für den Ereigniseintrag verwendet)</source>
        <translation>(this date is used for the event entry)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;kein Ereignis erzeugen</source>
        <translation>Create &amp;no event</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDueAlertForm</name>
    <message>
        <source>Korvane Termine - Erinnerung</source>
        <translation>Korvane Tasks - Reminder</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Fällig</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Gefundene Termine für die nächsten %1 Tage</source>
        <translation>Tasks found for the next %1 days</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>In %1 Tagen</source>
        <translation>In %1 days</translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation>No tasks found</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit des Eintrags</source>
        <translation>Date and time of the entry</translation>
    </message>
    <message>
        <source>Name dieses Eintrags:</source>
        <translation>Name of this entry:</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Messwert</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Pflege und Messwerte</source>
        <translation>Care and measurements</translation>
    </message>
    <message>
        <source>Bilder zu diesem Ereignis</source>
        <translation>Pictures for this event</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Es wurden noch keine Ereignisse in den Einstellungen angelegt.</source>
        <translation>No events have been set up in the settings yet.</translation>
    </message>
    <message>
        <source>Es wurde etwas verkauft, soll ein Eintrag bei den Einnahmen vorgenommen werden?</source>
        <translation>Something was sold; add an entry to the income?</translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation>Edit Income</translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation>Delete this custom event?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventFilterDialog</name>
    <message>
        <source>Ereignis-Suche </source>
        <translation>Event Search </translation>
    </message>
    <message>
        <source>Ereignis-Suche</source>
        <translation>Event Search</translation>
    </message>
    <message>
        <source>Einträge mit diesen Ereignissen suchen:</source>
        <translation>Find entries with these events:</translation>
    </message>
    <message>
        <source>Verknüpfung:</source>
        <translation>Combine:</translation>
    </message>
    <message>
        <source>und (alle gewählten Ereignisse)</source>
        <translation>and (all chosen events)</translation>
    </message>
    <message>
        <source>oder (eines der gewählten Ereignisse)</source>
        <translation>or (any of the chosen events)</translation>
    </message>
    <message>
        <source>Einträge mit diesem Text suchen:</source>
        <translation>Find entries with this text:</translation>
    </message>
    <message>
        <source>Nur im Zeitraum suchen</source>
        <translation>Search only within a period</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventKindForm</name>
    <message>
        <source>Benutzerereignis</source>
        <translation>Custom Event</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Mit Wertangabe</source>
        <translation>With a value</translation>
    </message>
    <message>
        <source>In Statistik anzeigen</source>
        <translation>Show in statistics</translation>
    </message>
    <message>
        <source>Statistiksymbol</source>
        <translation>Statistics symbol</translation>
    </message>
    <message>
        <source>Symbole können in den Programmeinstellungen (Ereignissymbole) hinzugefügt werden.</source>
        <translation>Symbols can be added in the program settings (Event symbols).</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventPeriodDialog</name>
    <message>
        <source>Datumsbereich wählen</source>
        <translation>Choose Date Range</translation>
    </message>
    <message>
        <source>Ereignisse drucken von</source>
        <translation>Print events from</translation>
    </message>
    <message>
        <source>Ereignisse drucken</source>
        <translation>Print Events</translation>
    </message>
    <message>
        <source>Letztes Datum merken</source>
        <translation>Remember last date</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventsPage</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ereignisfilter</source>
        <translation>Event filter</translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmten Ereignissen</source>
        <translation>Filters the list for entries with certain events</translation>
    </message>
    <message>
        <source>Textfilter</source>
        <translation>Text filter</translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmtem Text</source>
        <translation>Filters the list for entries containing certain text</translation>
    </message>
    <message>
        <source>Filter entfernen</source>
        <translation>Remove filter</translation>
    </message>
    <message>
        <source>Löscht den Filter und zeigt alle Einträge an</source>
        <translation>Clears the filter and shows all entries</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Ereignisse Drucken</source>
        <translation>Print &amp;events</translation>
    </message>
    <message>
        <source>&amp;Messwerte drucken</source>
        <translation>Print &amp;measurements</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Keine Ereignisse mit diesen Parametern gefunden</source>
        <translation>No events found with these parameters</translation>
    </message>
    <message>
        <source>Soll dieses Ereignis vom %1 mit allen Daten gelöscht werden?</source>
        <translation>Delete this event dated %1 with all its data?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TExportDialog</name>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Export Tables</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrates</translation>
    </message>
    <message>
        <source>Ein- / Ausgaben</source>
        <translation>Income / Expenses</translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Tabelle aus.</source>
        <translation>Please choose at least one table.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Datei an.</source>
        <translation>Please give a file name.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFDB_Searchform</name>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Familie Latein</source>
        <translation>Family (scientific)</translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation>Family (common)</translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation>Synonym</translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Geschlechtsunt.</source>
        <translation>Sexual diff.</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation>Social behaviour</translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation>Keeping</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Special notes</translation>
    </message>
    <message>
        <source>Minimale Beckenlänge</source>
        <translation>Minimum tank length</translation>
    </message>
    <message>
        <source>Fischlänge</source>
        <translation>Fish length</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>WR</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Shoal</translation>
    </message>
    <message>
        <source>Paar</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation>Single</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFishEditForm</name>
    <message>
        <source>Tierdaten</source>
        <translation>Animal Data</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation>Sexual differences</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Verhaltensweise / Soziales</source>
        <translation>Behaviour / social</translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation>Keeping</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Special notes</translation>
    </message>
    <message>
        <source>Wasserregion</source>
        <translation>Swimming zone</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Shoal</translation>
    </message>
    <message>
        <source>Paar</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Haltung</source>
        <translation>Water values for optimal care</translation>
    </message>
    <message>
        <source>Wasserwerte für Zucht</source>
        <translation>Water values for breeding</translation>
    </message>
</context>
<context>
    <name>korvane::ui::THardnessForm</name>
    <message>
        <source>Wasserhärte und Leitwert-Rechner</source>
        <translation>Water Hardness and Conductivity Calculator</translation>
    </message>
    <message>
        <source>Nach Härtegrad</source>
        <translation>By hardness</translation>
    </message>
    <message>
        <source>Härte Ausgangswasser</source>
        <translation>Hardness of source water</translation>
    </message>
    <message>
        <source>Härte Osmosewasser</source>
        <translation>Hardness of RO water</translation>
    </message>
    <message>
        <source>Gesamtmenge</source>
        <translation>Total amount</translation>
    </message>
    <message>
        <source>Soll-Härtegrad</source>
        <translation>Target hardness</translation>
    </message>
    <message>
        <source>Bedingung für Berechnung:</source>
        <translation>Condition for the calculation:</translation>
    </message>
    <message>
        <source>Soll-Härte &gt; Härte Osmosewasser </source>
        <translation>Target hardness &gt; hardness of RO water </translation>
    </message>
    <message>
        <source>Härte Ausgangswasser &gt; Härte Osmosewasser</source>
        <translation>Hardness of source water &gt; hardness of RO water</translation>
    </message>
    <message>
        <source>Nach Leitwert</source>
        <translation>By conductivity</translation>
    </message>
    <message>
        <source>Leitwert Ausgangswasser</source>
        <translation>Conductivity of source water</translation>
    </message>
    <message>
        <source>Leitwert Osmosewasser</source>
        <translation>Conductivity of RO water</translation>
    </message>
    <message>
        <source>Soll-Leitwert </source>
        <translation>Target conductivity </translation>
    </message>
    <message>
        <source>Soll-Leitwert  &gt; Leitwert Osmosewasser </source>
        <translation>Target conductivity  &gt; conductivity of RO water </translation>
    </message>
    <message>
        <source>Leitwert Ausgangswasser &gt; Leitwert Osmosewasser</source>
        <translation>Conductivity of source water &gt; conductivity of RO water</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ergebnis: Mischen Sie </source>
        <translation>Result: mix </translation>
    </message>
    <message>
        <source>Ausgangswasser mit</source>
        <translation>source water with</translation>
    </message>
    <message>
        <source>Osmosewasser</source>
        <translation>RO water</translation>
    </message>
</context>
<context>
    <name>korvane::ui::THelpWindow</name>
    <message>
        <source>Korvane Hilfe</source>
        <translation>Korvane Help</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>Look for:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Gesuchte Wörter:</source>
        <translation>Words to find:</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Korvane Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei %1 wurde nicht gefunden.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Korvane Help&lt;/h2&gt;&lt;p&gt;The help file %1 was not found.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Der Suchindex wird erstellt …</source>
        <translation>Building the search index …</translation>
    </message>
    <message>
        <source>Keine Seite enthält die gesuchten Wörter.</source>
        <translation>No page contains the words you are looking for.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TImportOldSettingsForm</name>
    <message>
        <source>Import alter Einstellungen</source>
        <translation>Import Old Settings</translation>
    </message>
    <message>
        <source>Es wurde eine Installation von Korvane 3 gefunden. Die Einstellungen, eigenen Ereignisse, Kostenkategorien, Datenbanken und Bilder können jetzt übernommen werden.</source>
        <translation>An installation of Korvane 3 was found. Its settings, custom events, cost categories, databases and pictures can be taken over now.</translation>
    </message>
    <message>
        <source>Ordner der alten Version</source>
        <translation>Folder of the old version</translation>
    </message>
    <message>
        <source>Neuen Ordner auswählen</source>
        <translation>Choose another folder</translation>
    </message>
    <message>
        <source>Alle Aquariumdateiej (.kvn) konvertieren</source>
        <translation>Convert all tank files (.kvn)</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht wieder anzeigen</source>
        <translation>Do not show this window again</translation>
    </message>
    <message>
        <source>START - Alte Einstellung jetzt konvertieren</source>
        <translation>START - convert the old settings now</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Konvertierung abschliessen</source>
        <translation>&amp;Finish conversion</translation>
    </message>
    <message>
        <source>Pfad wählen</source>
        <translation>Choose path</translation>
    </message>
    <message>
        <source>Es wurden keine Daten in diesem Ordner gefunden die importiert werden können.</source>
        <translation>No data that can be imported was found in this folder.</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Die Konvertierung ist nicht vollständig. Sie wird beim nächsten Start wieder angeboten.</source>
        <translation>The conversion is not complete. It will be offered again at the next start.</translation>
    </message>
    <message>
        <source>Kosteneintrag aus der alten Version:</source>
        <translation>Cost entry from the old version:</translation>
    </message>
    <message>
        <source>Diesem neuen Konto zuordnen:</source>
        <translation>Assign to this new account:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TIncExpForm</name>
    <message>
        <source>Einnahmen / Ausgaben Analyse</source>
        <translation>Income / Expenses Analysis</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMainForm</name>
    <message>
        <source>&amp;Neues Aquarium</source>
        <translation>&amp;New Tank</translation>
    </message>
    <message>
        <source>Aquarium Ö&amp;ffnen</source>
        <translation>&amp;Open Tank</translation>
    </message>
    <message>
        <source>Aquarium &amp;Speichern</source>
        <translation>&amp;Save Tank</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Daten von Korvane 3 importieren</source>
        <translation>Import Data from Korvane 3</translation>
    </message>
    <message>
        <source>Daten sichern</source>
        <translation>Back Up Data</translation>
    </message>
    <message>
        <source>Daten wiederherstellen</source>
        <translation>Restore Data</translation>
    </message>
    <message>
        <source>Korvane &amp;Beenden</source>
        <translation>E&amp;xit Korvane</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation>Fish Database</translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation>Plant Database</translation>
    </message>
    <message>
        <source>Wirbellosen Datenbank</source>
        <translation>Invertebrate Database</translation>
    </message>
    <message>
        <source>Namensdatenbank</source>
        <translation>Name Database</translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation>Task Planner</translation>
    </message>
    <message>
        <source>Fällige Termine zeigen</source>
        <translation>Show Due Tasks</translation>
    </message>
    <message>
        <source>30 Tage-Terminplan drucken</source>
        <translation>Print 30-Day Task Plan</translation>
    </message>
    <message>
        <source>CO2 Berechnen</source>
        <translation>CO2 Calculation</translation>
    </message>
    <message>
        <source>CO2-Blasen Berechnung</source>
        <translation>CO2 Bubble Calculation</translation>
    </message>
    <message>
        <source>Wasserhärte und Leitwert Berechnung</source>
        <translation>Water Hardness and Conductivity Calculation</translation>
    </message>
    <message>
        <source>Wassermischung Berechnung</source>
        <translation>Water Mixing Calculation</translation>
    </message>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation>Mat Filter Calculation</translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben aktuelles Aquarium</source>
        <translation>Income/Expenses for Current Tank</translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben für alle Aquarien</source>
        <translation>Income/Expenses for All Tanks</translation>
    </message>
    <message>
        <source>Betriebskosten aktuelles Aquarium</source>
        <translation>Running Costs for Current Tank</translation>
    </message>
    <message>
        <source>Betriebskosten für alle Aquarien</source>
        <translation>Running Costs for All Tanks</translation>
    </message>
    <message>
        <source>Sollwasserwerte aktuelles Aquarium</source>
        <translation>Target Water Values for Current Tank</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Hori&amp;zontal anordnen</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>&amp;Vertikal anordnen</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>&amp;Alle verkleinern</source>
        <translation>&amp;Minimise All</translation>
    </message>
    <message>
        <source>Alle an&amp;ordnen</source>
        <translation>&amp;Arrange All</translation>
    </message>
    <message>
        <source>Nächstes Fenster anzeigen</source>
        <translation>Show Next Window</translation>
    </message>
    <message>
        <source>Korvane Hilfe anzeigen</source>
        <translation>Show Korvane Help</translation>
    </message>
    <message>
        <source>Korvane Homepage</source>
        <translation>Korvane Homepage</translation>
    </message>
    <message>
        <source>Suche nach Programmupdate</source>
        <translation>Check for Program Updates</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Neu öffnen</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>B&amp;earbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Datenbanken</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Auswertungen</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Über Korvane</source>
        <translation>About Korvane</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Fensterauswahl</source>
        <translation>Window selection</translation>
    </message>
    <message>
        <source>Diese Datei ist bereits geöffnet</source>
        <translation>This file is already open</translation>
    </message>
    <message>
        <source>Diese Datei existiert nicht</source>
        <translation>This file does not exist</translation>
    </message>
    <message>
        <source>Aquarium Öffnen</source>
        <translation>Open Tank</translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation>Korvane tank file (*.kvn)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMatFilterForm</name>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation>Mat Filter Calculation</translation>
    </message>
    <message>
        <source>Beckeninhalt [Liter]</source>
        <translation>Tank volume [litres]</translation>
    </message>
    <message>
        <source>Anzahl der Umwälzungen pro Stunde [1/h]</source>
        <translation>Turnovers per hour [1/h]</translation>
    </message>
    <message>
        <source>Idealer Bereich: 1-2x pro Stunde</source>
        <translation>Ideal range: 1-2 times per hour</translation>
    </message>
    <message>
        <source>Durchflußgeschwindigkeit durch die Matte [cm/min]</source>
        <translation>Flow speed through the mat [cm/min]</translation>
    </message>
    <message>
        <source>Idealer Bereich: 5-10 cm / Minute</source>
        <translation>Ideal range: 5-10 cm / minute</translation>
    </message>
    <message>
        <source>Fläche der Matte [cm²]</source>
        <translation>Mat area [cm²]</translation>
    </message>
    <message>
        <source>Mattenfläche in Relation zu:</source>
        <translation>Mat area relative to:</translation>
    </message>
    <message>
        <source>Pumpenleistung</source>
        <translation>Pump output</translation>
    </message>
    <message>
        <source>Durchfluß</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Länge einer Seite:</source>
        <translation>Length of one side:</translation>
    </message>
    <message>
        <source>Maß der Matte:</source>
        <translation>Mat size:</translation>
    </message>
    <message>
        <source>Pumpleistung [ltr/h]</source>
        <translation>Pump output [l/h]</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMeasurePeriodDialog</name>
    <message>
        <source>Messwerte drucken</source>
        <translation>Print Measurements</translation>
    </message>
    <message>
        <source>Messwerte drucken ab</source>
        <translation>Print measurements from</translation>
    </message>
    <message>
        <source>Letztes Datum merken</source>
        <translation>Remember last date</translation>
    </message>
    <message>
        <source>Messwerte die gedruckt werden sollen (max. 13)</source>
        <translation>Measurements to print (max. 13)</translation>
    </message>
    <message>
        <source>Es können nur maximal 13 Messwerte gedruckt werden. Bitte wählen Sie maximal 13 aus.</source>
        <translation>At most 13 measurements can be printed. Please choose no more than 13.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMeasurementKindPicker</name>
    <message>
        <source>Messwerteinstellung zuordnen</source>
        <translation>Assign Measurement Setting</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_EditForm</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Namensdaten ändern</source>
        <translation>Change Name Data</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Common name</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_enterform</name>
    <message>
        <source>Keine Namensdatenbank gefunden</source>
        <translation>No name database found</translation>
    </message>
    <message>
        <source>Fischnamen-Datenbank</source>
        <translation>Fish Name Database</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation>Really delete this database entry?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPDB_Searchform</name>
    <message>
        <source>Pflanzensuche</source>
        <translation>Plant Search</translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Dennerle Nr</source>
        <translation>Dennerle no.</translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation>Propagation</translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation>Cultivation</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Special notes</translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation>Plant type</translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation>Floating plant</translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation>Specimen plant</translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation>Group plant</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Midground</translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation>Foreground</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPeriodPanel</name>
    <message>
        <source>Zeitraum:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Quartal</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>Gesamt bis heute</source>
        <translation>Total to date</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Hochrechnen</source>
        <translation>Extrapolate</translation>
    </message>
    <message>
        <source>Berechnet im aktuellen Jahr die Kosten bis zum Ende des Jahres hoch.</source>
        <translation>Projects this year&apos;s costs to the end of the year.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditDialog</name>
    <message>
        <source>Bild bearbeiten</source>
        <translation>Edit Picture</translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation>Date added:</translation>
    </message>
    <message>
        <source>Name des Bildes:</source>
        <translation>Name of the picture:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditor</name>
    <message>
        <source>Nach oben verschieben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Klicken Sie das Bild an, um es vergrößert anzuzeigen</source>
        <translation>Click the picture to view it enlarged</translation>
    </message>
    <message>
        <source>Daten des Bildes:</source>
        <translation>Picture details:</translation>
    </message>
    <message>
        <source>Position in der Liste:</source>
        <translation>Position in the list:</translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation>Date added:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Geladen aus Datei:</source>
        <translation>Loaded from file:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>&amp;Neues Bild</source>
        <translation>&amp;New Picture</translation>
    </message>
    <message>
        <source>&amp;Bild bearbeiten</source>
        <translation>&amp;Edit Picture</translation>
    </message>
    <message>
        <source>Bild &amp;löschen</source>
        <translation>&amp;Delete Picture</translation>
    </message>
    <message>
        <source>Kein Datum</source>
        <translation>No date</translation>
    </message>
    <message>
        <source>Kein Name</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>Keine Beschreibung</source>
        <translation>No description</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation>All (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG image file (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG image file (*.jpeg)</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg)</source>
        <translation>JPEG image file (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpeg)</source>
        <translation>JPEG image file (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht geladen werden.</source>
        <translation>The picture %1 could not be loaded.</translation>
    </message>
    <message>
        <source>Soll dieses Bild gelöscht werden?</source>
        <translation>Delete this picture?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureStrip</name>
    <message>
        <source>Index: </source>
        <translation>Index: </translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Bildbeschreibung:</source>
        <translation>Picture description:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantDetails</name>
    <message>
        <source>Name (L)</source>
        <translation>Name (sci.)</translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation>Name (com.)</translation>
    </message>
    <message>
        <source>Hoehe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Dennerle Nr.</source>
        <translation>Dennerle no.</translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation>Plant type</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Für Cichliden geeignet</source>
        <translation>Suitable for cichlids</translation>
    </message>
    <message>
        <source>Wächst auch emers</source>
        <translation>Also grows emersed</translation>
    </message>
    <message>
        <source>Für Cichliden geeignet?</source>
        <translation>Suitable for cichlids?</translation>
    </message>
    <message>
        <source>Submerse oder Emerse Kultur</source>
        <translation>Submersed or emersed culture</translation>
    </message>
    <message>
        <source>Gruppenpflanze oder Solitär</source>
        <translation>Group or specimen plant</translation>
    </message>
    <message>
        <source>Standort im Aquarium</source>
        <translation>Position in the tank</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation>Propagation</translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation>Cultivation</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Special notes</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantEditForm</name>
    <message>
        <source>Pflanzendaten</source>
        <translation>Plant Data</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Features</translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation>Propagation</translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation>Cultivation</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Special notes</translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation>Plant type</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation>Floating plant</translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation>Specimen plant</translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation>Group plant</translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Midground</translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Kultur</source>
        <translation>Water values for optimal growth</translation>
    </message>
    <message>
        <source>Wasserwerte für Vermehrung</source>
        <translation>Water values for propagation</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlant_Stocklisteditform</name>
    <message>
        <source>Stückzahl</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Art der Pflanze</source>
        <translation>Plant form</translation>
    </message>
    <message>
        <source>Bund</source>
        <translation>Bunch</translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>Topf</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation>Mother plant in pot</translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation>On wood</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPrintPeriodDialog</name>
    <message>
        <source>bis einschließlich</source>
        <translation>up to and including</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TReportPreview</name>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>HTML-Datei (*.html *.htm)</source>
        <translation>HTML file (*.html *.htm)</translation>
    </message>
    <message>
        <source>OpenDocument-Text (*.odt)</source>
        <translation>OpenDocument text (*.odt)</translation>
    </message>
    <message>
        <source>Text-Datei (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Druckvorschau - %1</source>
        <translation>Print Preview - %1</translation>
    </message>
    <message>
        <source>Speichern als PDF, HTML, ODT oder Text</source>
        <translation>Save as PDF, HTML, ODT or text</translation>
    </message>
    <message>
        <source>Report speichern</source>
        <translation>Save report</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TRunCostsForm</name>
    <message>
        <source>Betriebskosten</source>
        <translation>Running Costs</translation>
    </message>
    <message>
        <source>Einzelverbrauch</source>
        <translation>Individual consumption</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Stromverbrauch</source>
        <translation>Power consumption</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Pumpen</source>
        <translation>Pumps</translation>
    </message>
    <message>
        <source>Heizungen</source>
        <translation>Heaters</translation>
    </message>
    <message>
        <source>Sonstige Verbraucher</source>
        <translation>Other appliances</translation>
    </message>
    <message>
        <source>Erfasster Preis pro kWh:</source>
        <translation>Recorded price per kWh:</translation>
    </message>
    <message>
        <source>Wasserverbrauch</source>
        <translation>Water consumption</translation>
    </message>
    <message>
        <source>Leitungswasser</source>
        <translation>Tap water</translation>
    </message>
    <message>
        <source>Umkehrosmosewasser</source>
        <translation>Reverse osmosis water</translation>
    </message>
    <message>
        <source>Abfallwasser aus UO-Anlage</source>
        <translation>Waste water from RO unit</translation>
    </message>
    <message>
        <source>Preis Wasser pro CBM:</source>
        <translation>Water price per m³:</translation>
    </message>
    <message>
        <source>Preis Abwasser pro CBM:</source>
        <translation>Waste water price per m³:</translation>
    </message>
    <message>
        <source>Gesamtkosten</source>
        <translation>Total costs</translation>
    </message>
    <message>
        <source>Elektrizität</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Beschreibung / Name</source>
        <translation>Description / name</translation>
    </message>
    <message>
        <source>kWh / Tag</source>
        <translation>kWh / day</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>kWh / Jahr</source>
        <translation>kWh / year</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TScheduleEditForm</name>
    <message>
        <source>Termine</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Endet am:</source>
        <translation>Ends on:</translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Wochen auf einem </source>
        <translation>weeks on a </translation>
    </message>
    <message>
        <source>Tag im Monat</source>
        <translation>day of the month</translation>
    </message>
    <message>
        <source>im Monat</source>
        <translation>of the month</translation>
    </message>
    <message>
        <source>Termin gilt für</source>
        <translation>Task applies to</translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation>All tanks</translation>
    </message>
    <message>
        <source>Aktuelles Aquarium</source>
        <translation>Current tank</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Überschrift ein.</source>
        <translation>Please enter a subject.</translation>
    </message>
    <message>
        <source>Wiederholungswert ist nicht korrekt</source>
        <translation>The repeat value is not correct</translation>
    </message>
    <message>
        <source>Am Startdatum</source>
        <translation>On the start date</translation>
    </message>
    <message>
        <source>Alle </source>
        <translation>Every </translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Jeden </source>
        <translation>Every </translation>
    </message>
    <message>
        <source>An jedem</source>
        <translation>Every year on</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePage</name>
    <message>
        <source>AUTO-TERMIN: Dieser Termin wurde automatisch anhand der Terminberechnung in den Aquariumeinstellungen des Aquariums erstellt.<byte value="xd"/>
Um diesen Termin zu ändern öffnen Sie das Aquarium, gehen Sie dann zu &quot;Aquariumdaten&quot; und dort zur Lasche &quot;Terminberechnung&quot;<byte value="xd"/>
Ändern Sie dort die Terminintervalle für Filter, Wasserwechsel etc.</source>
        <translation>AUTO TASK: This task was created automatically from the task calculation in the tank&apos;s settings.<byte value="xd"/>
To change this task, open the tank, go to &quot;Tank data&quot; and there to the &quot;Task calculation&quot; tab.<byte value="xd"/>
Change the intervals for filters, water changes etc. there.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation>Delete this task?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePlannerForm</name>
    <message>
        <source>NICHT AKTUELLES AQUARIUM: Dieser Termin wurde in einem Aquarium definiert, welches nicht das gerade aktuelle Aquarium ist.<byte value="xd"/>
Um diesen Termin zu ändern, öffnen Sie das Aquarium, in dem er definiert wurde, und rufen Sie den Terminplaner auf, während sein Fenster aktiv ist.</source>
        <translation>NOT THE CURRENT TANK: This task was defined in a tank that is not the current tank.<byte value="xd"/>
To change this task, open the tank in which it was defined and call up the task planner while its window is active.</translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation>Task Planner</translation>
    </message>
    <message>
        <source>Termine, die für alle Aquarien gültig sind (Systemweite Termine)</source>
        <translation>Tasks that apply to all tanks (system-wide tasks)</translation>
    </message>
    <message>
        <source>Termine des aktuellen Aquariums (können bearbeitet werden)</source>
        <translation>Tasks of the current tank (can be edited)</translation>
    </message>
    <message>
        <source>Termine der anderen Aquarien im Suchpfad</source>
        <translation>Tasks of the other tanks in the search path</translation>
    </message>
    <message>
        <source>Automatisch berechnete Pflegetermine (Alle Aquarien)</source>
        <translation>Automatically calculated care tasks (all tanks)</translation>
    </message>
    <message>
        <source>Ein Jahr zurück</source>
        <translation>One year back</translation>
    </message>
    <message>
        <source>Einen Monat zurück</source>
        <translation>One month back</translation>
    </message>
    <message>
        <source>Einen Monat vor</source>
        <translation>One month forward</translation>
    </message>
    <message>
        <source>Ein Jahr vor</source>
        <translation>One year forward</translation>
    </message>
    <message>
        <source>HEUTE</source>
        <translation>TODAY</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Editierbar</source>
        <translation>Editable</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Termine am %1</source>
        <translation>Tasks on %1</translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation>No tasks found</translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation>Delete this task?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSettingsForm</name>
    <message>
        <source>JA</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Oliv</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Blaugrün</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Allgemeine Optionen</source>
        <translation>General Options</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Ereignisvorlagen</source>
        <translation>Event Templates</translation>
    </message>
    <message>
        <source>Ereignis-Symbole</source>
        <translation>Event Symbols</translation>
    </message>
    <message>
        <source>Kosten-Konten</source>
        <translation>Cost Accounts</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Suchpfade</source>
        <translation>Search Paths</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Zugriffsrechte</source>
        <translation>Access Rights</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Beide Namen, &quot;Latein&quot; zuerst</source>
        <translation>Both names, scientific first</translation>
    </message>
    <message>
        <source>Beide Namen, &quot;Deutsch&quot; zuerst</source>
        <translation>Both names, common first</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Nur Datum</source>
        <translation>Date only</translation>
    </message>
    <message>
        <source>Bevorzugte Namensangabe in Listen:</source>
        <translation>Preferred name in lists:</translation>
    </message>
    <message>
        <source>Bevorzugte Datumsangabe in Listen:</source>
        <translation>Preferred date in lists:</translation>
    </message>
    <message>
        <source>Programmweite Einstellungen</source>
        <translation>Program-wide settings</translation>
    </message>
    <message>
        <source>Anzahl Tage im Voraus anzeigen:</source>
        <translation>Number of days to show in advance:</translation>
    </message>
    <message>
        <source>Beim Start zuletzt geöffnete Dateien laden </source>
        <translation>Load the last opened files at start-up </translation>
    </message>
    <message>
        <source>Aquarien immer auf der ersten Seite öffnen</source>
        <translation>Always open tanks on the first page</translation>
    </message>
    <message>
        <source>Kurzhinweise (Hints) anzeigen</source>
        <translation>Show short hints (tooltips)</translation>
    </message>
    <message>
        <source>Automatisch Pfegetermine für die Aquarien berechnen</source>
        <translation>Calculate care tasks for the tanks automatically</translation>
    </message>
    <message>
        <source>Beim Start von Korvane aktuelle Pflegetermine anzeigen</source>
        <translation>Show current care tasks when Korvane starts</translation>
    </message>
    <message>
        <source>Baumansicht immer komplett ausklappen</source>
        <translation>Always expand the tree view completely</translation>
    </message>
    <message>
        <source>Einzelne Einträge in Baumansicht automatisch ausklappen</source>
        <translation>Expand single entries in the tree view automatically</translation>
    </message>
    <message>
        <source>Bilder in der vergrößerten Ansicht auf Anzeigegröße skalieren</source>
        <translation>Scale pictures in the enlarged view to the display size</translation>
    </message>
    <message>
        <source>Bearbeitung von Standardereignissen und -Konten</source>
        <translation>Editing of standard events and accounts</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Preis Strom / KWh</source>
        <translation>Electricity price / kWh</translation>
    </message>
    <message>
        <source>Preis Wasser / cbm</source>
        <translation>Water price / m³</translation>
    </message>
    <message>
        <source>Preis Abwasser / cbm</source>
        <translation>Waste water price / m³</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Überprüfte Messwerte bei Umsetzen / Kopieren von Tieren und Pflanzen</source>
        <translation>Measurements checked when moving / copying animals and plants</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mit Wert</source>
        <translation>With value</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kontonr</source>
        <translation>Account no.</translation>
    </message>
    <message>
        <source>Verwendet</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Längeneinheit</source>
        <translation>Length unit</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Volumeneinheit</source>
        <translation>Volume unit</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>US Gallon (3,78 l)</source>
        <translation>US gallon (3.78 l)</translation>
    </message>
    <message>
        <source>Brit. Gallon (5,545 l)</source>
        <translation>UK gallon (5.545 l)</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Härtegrad-Einheit</source>
        <translation>Hardness unit</translation>
    </message>
    <message>
        <source>dKH / dGH</source>
        <translation>dKH / dGH</translation>
    </message>
    <message>
        <source>ppm CaCO3</source>
        <translation>ppm CaCO3</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Systemwährung verwenden</source>
        <translation>Use the system currency</translation>
    </message>
    <message>
        <source>Andere, diese Währungseinheit:</source>
        <translation>Other, this currency unit:</translation>
    </message>
    <message>
        <source>Metrische Einheiten einschalten</source>
        <translation>Switch to metric units</translation>
    </message>
    <message>
        <source>Britische Einheiten einschalten</source>
        <translation>Switch to British units</translation>
    </message>
    <message>
        <source>Amerikanische Einheiten einschalten</source>
        <translation>Switch to US units</translation>
    </message>
    <message>
        <source>Suchpfade für die Statistik, Terminberechnung und Kostenberechnung:</source>
        <translation>Search paths for statistics, task calculation and cost calculation:</translation>
    </message>
    <message>
        <source>Neuer Pfad</source>
        <translation>New path</translation>
    </message>
    <message>
        <source>Pfad löschen</source>
        <translation>Delete path</translation>
    </message>
    <message>
        <source>Das Einschalten ermöglich die Bearbeitung der Standardereignisse und Standardkonten. Sind Sie sicher, daß Sie diese Standardwerte ändern möchten? Die Funktion von Korvane könnte durch Änderung der Parameter gestört werden.</source>
        <translation>Switching this on allows editing of the standard events and standard accounts. Are you sure you want to change these standard values? Changing these parameters could stop Korvane from working properly.</translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation>Delete this custom event?</translation>
    </message>
    <message>
        <source>Pfad wählen</source>
        <translation>Choose path</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesBrowser</name>
    <message>
        <source>Mainform: Fish database was not found!</source>
        <translation>Mainform: Fish database was not found!</translation>
    </message>
    <message>
        <source>Mainform: Plant database was not found!</source>
        <translation>Mainform: Plant database was not found!</translation>
    </message>
    <message>
        <source>Mainform: Invert database was not found!</source>
        <translation>Mainform: Invert database was not found!</translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation>Fish Database</translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank</source>
        <translation>Invertebrate Database</translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation>Plant Database</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird beim Schließen nicht überschrieben.</source>
        <translation>The database &quot;%1&quot; will not be overwritten on closing.</translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation>Really delete this database entry?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesEditForm</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation>Water values</translation>
    </message>
    <message>
        <source>URL (http://www.xyz.de)</source>
        <translation>URL (http://www.xyz.com)</translation>
    </message>
    <message>
        <source>Internet-URL</source>
        <translation>Internet URL</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Literatur</source>
        <translation>Literature</translation>
    </message>
    <message>
        <source>Besatz</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Import aus DB</source>
        <translation>&amp;Import from DB</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Famile Latein</source>
        <translation>Family (scientific)</translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation>Family (common)</translation>
    </message>
    <message>
        <source>Min. Beckenlänge</source>
        <translation>Min. tank length</translation>
    </message>
    <message>
        <source>Min. Beckenhöhe</source>
        <translation>Min. tank height</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>Temperatur in %1, KH in %2, GH in %3</source>
        <translation>Temperature in %1, KH in %2, GH in %3</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <translation>F</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Aktueller Besatz</source>
        <translation>Current stock</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten / Löschen</source>
        <translation>&amp;Edit / Delete</translation>
    </message>
    <message>
        <source>%1 Stück (%2 %3)</source>
        <translation>%1 pcs (%2 %3)</translation>
    </message>
    <message>
        <source>M:%1 W:%2 J:%3 (%4 %5)</source>
        <translation>M:%1 F:%2 J:%3 (%4 %5)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStatsPage</name>
    <message>
        <source>Messwerte anzeigen</source>
        <translation>Show measurements</translation>
    </message>
    <message>
        <source>Liste der gefunden Messwerte. Es müssen im gewählten Zeitbereich mind. 2 Messwerte erfasst worden sein um eine Kurve anzeigen zu können.</source>
        <translation>List of the measurements found. At least 2 measurements must have been recorded in the chosen period to show a curve.</translation>
    </message>
    <message>
        <source>Startdatum:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Enddatum:</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>Zoom 1-100</source>
        <translation>Zoom 1-100</translation>
    </message>
    <message>
        <source>Ereignisse einblenden</source>
        <translation>Show events</translation>
    </message>
    <message>
        <source>Kurven beschriften</source>
        <translation>Label curves</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Korvane Statistikgrafik für Aquarium &quot;%1&quot;. Ausdruck vom %2</source>
        <translation>Korvane statistics chart for tank &quot;%1&quot;. Printed on %2</translation>
    </message>
    <message>
        <source>Statistik drucken - Vorschau</source>
        <translation>Print Statistics - Preview</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockCountPanel</name>
    <message>
        <source>Vorhandene Besatzdaten</source>
        <translation>Existing stock entries</translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation>Stock as of </translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation>Males</translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation>Females</translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation>Juveniles</translation>
    </message>
    <message>
        <source>Enthalten</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>pcs</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockEditFormBase</name>
    <message>
        <source>Besatz bearbeiten</source>
        <translation>Edit Stock</translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation>Date of the entry</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Bemerkungen zu diesem Eintrag</source>
        <translation>Remarks on this entry</translation>
    </message>
    <message>
        <source>Besatz komplett &amp;löschen</source>
        <translation>&amp;Delete stock completely</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Die Anzahl darf nicht negativ sein.</source>
        <translation>The quantity must not be negative.</translation>
    </message>
    <message>
        <source>Hiermit löschen Sie den Besatzeintrag. Möchten Sie fortfahren??</source>
        <translation>This deletes the stock entry. Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockPage</name>
    <message>
        <source>Tiere und Pflanzen</source>
        <translation>Animals and Plants</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrates</translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation>Stock as of </translation>
    </message>
    <message>
        <source>%1: %2 gespeichert (nicht rückgängig zu machen)</source>
        <translation>%1: %2 saved (cannot be undone)</translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation>Korvane tank file (*.kvn)</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Neue Fischart anlegen</source>
        <translation>Create new fish species</translation>
    </message>
    <message>
        <source>Neue Pflanzenart anlegen</source>
        <translation>Create new plant species</translation>
    </message>
    <message>
        <source>Neue Wirbellosen-Art anlegen</source>
        <translation>Create new invertebrate species</translation>
    </message>
    <message>
        <source>Import aus Fischdatenbank</source>
        <translation>Import from fish database</translation>
    </message>
    <message>
        <source>Import aus Pflanzendatenbank</source>
        <translation>Import from plant database</translation>
    </message>
    <message>
        <source>Import aus Wirbellosen-Datenbank</source>
        <translation>Import from invertebrate database</translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation>Import from export file</translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation>Import from another tank</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation>Export to another tank</translation>
    </message>
    <message>
        <source>Export in Exportdatei</source>
        <translation>Export to export file</translation>
    </message>
    <message>
        <source>Export in Datenbank</source>
        <translation>Export to database</translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation>Move to another tank</translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation>Assign stock to another species</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportdatei öffnen</source>
        <translation>Open export file</translation>
    </message>
    <message>
        <source>Korvane Tier- und Pflanzendatei (*.kve)</source>
        <translation>Korvane animal and plant file (*.kve)</translation>
    </message>
    <message>
        <source>Aquariumdaten öffnen</source>
        <translation>Open tank data</translation>
    </message>
    <message>
        <source>Dieses Aquarium hat noch keine Einträge die kopiert werden könnten</source>
        <translation>This tank has no entries yet that could be copied</translation>
    </message>
    <message>
        <source>Diese Art hat keine Besatzdaten, möchten Sie die Artdaten löschen?</source>
        <translation>This species has no stock data; do you want to delete the species data?</translation>
    </message>
    <message>
        <source>Sollen wirklich alle Besatzdaten dieser Art gelöscht werden?</source>
        <translation>Really delete all stock data of this species?</translation>
    </message>
    <message>
        <source>Sollen die ausgewählten Stückzahlen nun gelöscht werden?</source>
        <translation>Delete the chosen quantities now?</translation>
    </message>
    <message>
        <source>Alle Besatzdaten dieser Art wurden gelöscht. Sollen nun die Daten der Art selbst auch gelöscht werden?</source>
        <translation>All stock data of this species has been deleted. Delete the data of the species itself as well?</translation>
    </message>
    <message>
        <source>Sollen die Besatzdaten auch kopiert werden?</source>
        <translation>Copy the stock data as well?</translation>
    </message>
    <message>
        <source>Exportdatei speichern</source>
        <translation>Save export file</translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation>XML file (*.xml)</translation>
    </message>
    <message>
        <source>Wählen Sie das Zielaquarium:</source>
        <translation>Choose the target tank:</translation>
    </message>
    <message>
        <source>Die umgesetzte Art hat nun keine Besatzdaten mehr, befindet sich demnach nicht mehr im Aquarium.<byte value="xd"/>
Sollen die Daten der Art gelöscht werden?<byte value="xd"/>
(JA für löschen, NEIN um die Daten zu erhalten)</source>
        <translation>The moved species now has no stock data left, so it is no longer in the tank.<byte value="xd"/>
Delete the data of the species?<byte value="xd"/>
(YES to delete, NO to keep the data)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistDeleteForm</name>
    <message>
        <source>Stückzahlen löschen</source>
        <translation>Remove Specimens</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare löschen</source>
        <translation>Remove all specimens</translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation>Reasons for removal</translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation>Swapped</translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation>Given away</translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation>Other reason</translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation>Further details of this change</translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation>If sold, enter the proceeds here:</translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation>Date of the entry</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistOrderForm</name>
    <message>
        <source>Besatz zuordnen</source>
        <translation>Assign Stock</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Art aus der dieser Besatz zugeordnet werden soll:</source>
        <translation>Please choose the species to which this stock is to be assigned:</translation>
    </message>
    <message>
        <source>&amp;Zuordnen</source>
        <translation>&amp;Assign</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklisteditform</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Alter (Tage)</source>
        <translation>Age (days)</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation>Males</translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation>Females</translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation>Juveniles</translation>
    </message>
    <message>
        <source>Zuchtstatus</source>
        <translation>Breeding status</translation>
    </message>
    <message>
        <source>WF (Wildfang)</source>
        <translation>WC (wild-caught)</translation>
    </message>
    <message>
        <source>NZ (Nachzucht)</source>
        <translation>CB (captive-bred)</translation>
    </message>
    <message>
        <source>FZ (Farmzucht)</source>
        <translation>FB (farm-bred)</translation>
    </message>
    <message>
        <source>DNZ (Deutsche Nachzucht)</source>
        <translation>GCB (bred in Germany)</translation>
    </message>
    <message>
        <source>ENZ (Europäische Nachzucht)</source>
        <translation>ECB (bred in Europe)</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistmoveform</name>
    <message>
        <source>Umsetzen - Stückzahl auswählen</source>
        <translation>Move - Choose Quantity</translation>
    </message>
    <message>
        <source>QUELLE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>Umsetzen</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare umsetzen</source>
        <translation>Move all specimens</translation>
    </message>
    <message>
        <source>ZIEL</source>
        <translation>TARGET</translation>
    </message>
    <message>
        <source>Art im Zielaquarium wählen</source>
        <translation>Choose the species in the target tank</translation>
    </message>
    <message>
        <source>Daten der aktuell zugeordneten Art ins Zielaquarium kopieren</source>
        <translation>Copy the data of the currently assigned species into the target tank</translation>
    </message>
    <message>
        <source>Die umzusetzenden Exemplare dieser Art im Zielaquarium zuordnen:</source>
        <translation>Assign the specimens being moved to this species in the target tank:</translation>
    </message>
    <message>
        <source>&amp;Umsetzen</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTablePage</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Error in Exportmodule</source>
        <translation>Error in Exportmodule</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankDataDialog</name>
    <message>
        <source>Aquarium Daten</source>
        <translation>Tank Data</translation>
    </message>
    <message>
        <source>Allgemeine Daten</source>
        <translation>General Data</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Terminberechnung</source>
        <translation>Task Calculation</translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation>Water Values</translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Umkehrosmose</source>
        <translation>Reverse Osmosis</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Name des Aquariums:</source>
        <translation>Name of the tank:</translation>
    </message>
    <message>
        <source>Nummer des Aquariums:</source>
        <translation>Number of the tank:</translation>
    </message>
    <message>
        <source>Einrichtungsdatum:</source>
        <translation>Setup date:</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Inhalt berechnen</source>
        <translation>Calculate volume</translation>
    </message>
    <message>
        <source>Dieses Aquarium verwendet die zentralen Haupteinstellungen des Programmes</source>
        <translation>This tank uses the program&apos;s main settings</translation>
    </message>
    <message>
        <source>Wasserwechsel-Intervall [Tage]</source>
        <translation>Water change interval [days]</translation>
    </message>
    <message>
        <source>(Bei 0 werden keine Termine für Wasserwechsel berechnet)</source>
        <translation>(0 means no water change tasks are calculated)</translation>
    </message>
    <message>
        <source>Bei Wasserwechsel</source>
        <translation>For water changes</translation>
    </message>
    <message>
        <source>Einrichtungsdatum</source>
        <translation>Setup date</translation>
    </message>
    <message>
        <source>Letzter Wasserwechsel</source>
        <translation>Last water change</translation>
    </message>
    <message>
        <source>Bei Filterreingung</source>
        <translation>For filter cleaning</translation>
    </message>
    <message>
        <source>Einsatzdatum</source>
        <translation>In-service date</translation>
    </message>
    <message>
        <source>Letzte Reinigung</source>
        <translation>Last cleaning</translation>
    </message>
    <message>
        <source>Verkettung</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Bei Pumpenreingung</source>
        <translation>For pump cleaning</translation>
    </message>
    <message>
        <source>Bei sonstigen Verbrauchern</source>
        <translation>For other appliances</translation>
    </message>
    <message>
        <source>Automatisch Termine für dieses Aquarium berechnen</source>
        <translation>Calculate tasks for this tank automatically</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation>Oxygen</translation>
    </message>
    <message>
        <source>Fe</source>
        <translation>Fe</translation>
    </message>
    <message>
        <source>NO2</source>
        <translation>NO2</translation>
    </message>
    <message>
        <source>NO3</source>
        <translation>NO3</translation>
    </message>
    <message>
        <source>PO4</source>
        <translation>PO4</translation>
    </message>
    <message>
        <source>NH4</source>
        <translation>NH4</translation>
    </message>
    <message>
        <source>CU</source>
        <translation>CU</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>&amp;Werte aus den Einstellungen entnehmen</source>
        <translation>&amp;Take values from the settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen mit den Maximal- und Minimalwerten der Programmeinstellungen überschrieben werden?</source>
        <translation>Overwrite these values with the minimum and maximum values of the program settings?</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation>%1 is not a number, please correct your entry</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Pumpen</source>
        <translation>Pumps</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Andere elektr. Verbraucher</source>
        <translation>Other electr. appliances</translation>
    </message>
    <message>
        <source>Dieses Aquarum verwendet eine Umkehr-Osmose-Anlage</source>
        <translation>This tank uses a reverse osmosis unit</translation>
    </message>
    <message>
        <source>Permeat-Abwasser-Verhältnis</source>
        <translation>Permeate to waste water ratio</translation>
    </message>
    <message>
        <source>Abgabe pro Stunde</source>
        <translation>Output per hour</translation>
    </message>
    <message>
        <source>Wasserverbrauch dieser Anlage berechnen</source>
        <translation>Calculate the water consumption of this unit</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankImportForm</name>
    <message>
        <source>Import / Umzug aus einem Becken</source>
        <translation>Import / Relocate from a Tank</translation>
    </message>
    <message>
        <source>Quellaquarium:</source>
        <translation>Source tank:</translation>
    </message>
    <message>
        <source>Fischarten</source>
        <translation>Fish species</translation>
    </message>
    <message>
        <source>Pflanzenarten</source>
        <translation>Plant species</translation>
    </message>
    <message>
        <source>Wirbellosen-Arten</source>
        <translation>Invertebrate species</translation>
    </message>
    <message>
        <source>Umziehen: Ausgewählte Arten werden aus dem Quellaquarium kopiert danach aber aus dem Quallaquarium gelöscht</source>
        <translation>Relocate: the chosen species are copied from the source tank and then deleted from the source tank</translation>
    </message>
    <message>
        <source>Arten mit Bestandsdaten kopieren</source>
        <translation>Copy species with their stock data</translation>
    </message>
    <message>
        <source>Ausgewählte kopieren</source>
        <translation>Copy selected</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Mit der jetzigen Einstellung werden die ausgewählten Tiere und Pflanzen in das aktuelle Aquarium kopiert.<byte value="xd"/>
Danach werden Sie aus dem Quell-Aquarium gelöscht, die Einträge werden also umgesetzt.<byte value="xd"/>
Möchten Sie damit weiterverfahren?</source>
        <translation>With the current setting the chosen animals and plants are copied into the current tank.<byte value="xd"/>
Afterwards they are deleted from the source tank, so the entries are moved.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankVolumeForm</name>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Corner (delta)</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Hoehe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Bodengrundhoehe</source>
        <translation>Substrate height</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankform</name>
    <message>
        <source>Aquarium speichern &amp;als..</source>
        <translation>Save Tank &amp;As..</translation>
    </message>
    <message>
        <source>Aquarium Sch&amp;ließen</source>
        <translation>&amp;Close Tank</translation>
    </message>
    <message>
        <source>Aquariumdaten drucken</source>
        <translation>Print Tank Data</translation>
    </message>
    <message>
        <source>  Dieses Aquarium verwendet getrennte Einstellungen!</source>
        <translation>  This tank uses its own separate settings!</translation>
    </message>
    <message>
        <source>Aquariumdaten bearbeiten</source>
        <translation>Edit tank data</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Aquariumdaten</source>
        <translation>Tank Data</translation>
    </message>
    <message>
        <source>Tiere&amp;&amp;Pflanzen</source>
        <translation>Animals &amp;&amp; Plants</translation>
    </message>
    <message>
        <source>Ereignisse / Messwerte</source>
        <translation>Events / Measurements</translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation>Income / Expenses</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Aquariumdaten speichern</source>
        <translation>Save Tank Data</translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation>Korvane tank file (*.kvn)</translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation>XML file (*.xml)</translation>
    </message>
    <message>
        <source>Datei %1 wurde geändert, möchten Sie speichern?</source>
        <translation>File %1 has been changed; do you want to save it?</translation>
    </message>
    <message>
        <source>Text Datei (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTargetWaterDialog</name>
    <message>
        <source>Sollwasserwerte</source>
        <translation>Target Water Values</translation>
    </message>
    <message>
        <source>Minimal- und Maximalwerte für Fische und Wirbellose:</source>
        <translation>Minimum and maximum values for fish and invertebrates:</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUpdateform</name>
    <message>
        <source>Update suche</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Hier können Sie über eine Internetverbindung prüfen, ob ein neues Update erhältlich ist.</source>
        <translation>Here you can check over an internet connection whether a new update is available.</translation>
    </message>
    <message>
        <source>Suche nach Update..</source>
        <translation>Check for update..</translation>
    </message>
    <message>
        <source>Diese Version: </source>
        <translation>This version: </translation>
    </message>
    <message>
        <source>Neueste Version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bytes </source>
        <translation>Bytes </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUserEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Angelegte Ereignisdaten:</source>
        <translation>Event data set up:</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Water change</translation>
    </message>
    <message>
        <source>Gewechselt:</source>
        <translation>Changed:</translation>
    </message>
    <message>
        <source>Davon Osmosewasser:</source>
        <translation>Of which RO water:</translation>
    </message>
    <message>
        <source>Artangaben</source>
        <translation>Species details</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Scientific name</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Common name</translation>
    </message>
    <message>
        <source>Verkaufserlös</source>
        <translation>Sale proceeds</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Dieses Ereignis besitzt keine angelegten Ereignisdaten in den Programmeinstellungen mehr (diese wurden wahrscheinlich gelöscht).<byte value="xd"/>
Durch die Auswahl eines Eintrags aus der Liste der angelegten Ereignisdaten wechseln Sie die Art dieses Ereignisse.<byte value="xd"/>
Soll die Art des Ereignisses geändert werden?</source>
        <translation>This event no longer has event data set up in the program settings (it was probably deleted).<byte value="xd"/>
By choosing an entry from the list of event data set up you change the type of this event.<byte value="xd"/>
Change the type of the event?</translation>
    </message>
    <message>
        <source>Filterreinigung</source>
        <translation>Filter cleaning</translation>
    </message>
    <message>
        <source>Pumpenreinigung</source>
        <translation>Pump cleaning</translation>
    </message>
    <message>
        <source>Reinigung sonstiger Verbraucher</source>
        <translation>Cleaning other appliances</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TWaterMixForm</name>
    <message>
        <source>Temperaturberechnung</source>
        <translation>Temperature Calculation</translation>
    </message>
    <message>
        <source>Temperatur 1</source>
        <translation>Temperature 1</translation>
    </message>
    <message>
        <source>Temperatur 2</source>
        <translation>Temperature 2</translation>
    </message>
    <message>
        <source>Endtemperatur</source>
        <translation>Final temperature</translation>
    </message>
    <message>
        <source>Endmenge</source>
        <translation>Final amount</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TZoomForm</name>
    <message>
        <source>Bildanzeige - klicken Sie das Bild um zu schließen</source>
        <translation>Picture view - click the picture to close it</translation>
    </message>
</context>
<context>
    <name>korvane::ui::UnitChoiceDialog</name>
    <message>
        <source>Einheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Damit Korvane 4 die Werte korrekt anzeigt sollten jetzt noch die Maßeinheiten eingestellt werden:</source>
        <translation>For Korvane 4 to show values correctly, please set the units of measurement now:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Einheiten aus die Sie verwenden:</source>
        <translation>Please choose the units you use:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Metrisch (Meter, cm, Liter, °C)</source>
        <translation>Metric (metre, cm, litre, °C)</translation>
    </message>
    <message>
        <source>Imperial (Foot, Inch, British Gallon, °F)</source>
        <translation>Imperial (foot, inch, UK gallon, °F)</translation>
    </message>
    <message>
        <source>U.S. (Foot, Inch, U.S. Gallon, °F)</source>
        <translation>U.S. (foot, inch, U.S. gallon, °F)</translation>
    </message>
</context>
</TS>
